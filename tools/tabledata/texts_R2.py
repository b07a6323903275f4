"""Texts of the gift box popup: key -> {language code: text}."""

TEXTS = {
    "popup_giftbox_title": {
        "en": "A Gift from the Sea", "zh-Hans": "来自大海的礼物", "zh-Hant": "來自大海的禮物",
        "fr": "Un cadeau de la mer", "de": "Ein Geschenk des Meeres", "id": "Hadiah dari Laut",
        "ru": "Подарок моря", "ko": "바다의 선물", "ja": "海からの贈り物", "pt-BR": "Um presente do mar",
        "es": "Un regalo del mar",
    },
    "popup_giftbox_desc": {
        "en": "A bird brought a gift box.\nWatch a video to open it!",
        "zh-Hans": "一只鸟带来了礼物盒。\n观看视频即可打开！",
        "zh-Hant": "一隻鳥帶來了禮物盒。\n觀看影片即可打開！",
        "fr": "Un oiseau a apporté un cadeau.\nRegardez une vidéo pour l'ouvrir !",
        "de": "Ein Vogel hat ein Geschenk gebracht.\nSieh dir ein Video an, um es zu öffnen!",
        "id": "Seekor burung membawa kotak hadiah.\nTonton video untuk membukanya!",
        "ru": "Птица принесла подарок.\nПосмотрите видео, чтобы открыть его!",
        "ko": "새가 선물 상자를 가져왔어요.\n영상을 보고 열어 보세요!",
        "ja": "鳥がギフトボックスを運んできたよ。\n動画を見て開けよう！",
        "pt-BR": "Um pássaro trouxe uma caixa de presente.\nAssista a um vídeo para abri-la!",
        "es": "Un pájaro ha traído una caja de regalo.\n¡Mira un vídeo para abrirla!",
    },
    "popup_giftbox_btn0": {
        "en": "Later", "zh-Hans": "稍后", "zh-Hant": "稍後", "fr": "Plus tard", "de": "Später",
        "id": "Nanti", "ru": "Позже", "ko": "나중에", "ja": "あとで", "pt-BR": "Depois", "es": "Más tarde",
    },
    "popup_giftbox_btn1": {
        "en": "Open", "zh-Hans": "打开", "zh-Hant": "打開", "fr": "Ouvrir", "de": "Öffnen", "id": "Buka",
        "ru": "Открыть", "ko": "열기", "ja": "開ける", "pt-BR": "Abrir", "es": "Abrir",
    },
}
