"""Texts of the rewarded-video overlay and the ads opt-out popup."""

TEXTS = {
    "ad_video_title": {
        "en": "Reward video", "zh-Hans": "奖励视频", "zh-Hant": "獎勵影片", "fr": "Vidéo récompensée",
        "de": "Belohnungsvideo", "id": "Video hadiah", "ru": "Видео с наградой", "ko": "보상 영상",
        "ja": "リワード動画", "pt-BR": "Vídeo com recompensa", "es": "Vídeo con recompensa",
    },
    "ad_video_remaining": {
        "en": "Reward in {0} s", "zh-Hans": "{0} 秒后获得奖励", "zh-Hant": "{0} 秒後獲得獎勵",
        "fr": "Récompense dans {0} s", "de": "Belohnung in {0} s", "id": "Hadiah dalam {0} dtk",
        "ru": "Награда через {0} с", "ko": "{0}초 후 보상", "ja": "あと{0}秒で報酬",
        "pt-BR": "Recompensa em {0} s", "es": "Recompensa en {0} s",
    },
    "ad_video_skip": {
        "en": "Skip", "zh-Hans": "跳过", "zh-Hant": "略過", "fr": "Passer", "de": "Überspringen",
        "id": "Lewati", "ru": "Пропустить", "ko": "건너뛰기", "ja": "スキップ", "pt-BR": "Pular",
        "es": "Saltar",
    },
    "popup_adsout_title": {
        "en": "Personalised ads", "zh-Hans": "个性化广告", "zh-Hant": "個人化廣告",
        "fr": "Publicités personnalisées", "de": "Personalisierte Werbung", "id": "Iklan yang dipersonalisasi",
        "ru": "Персонализированная реклама", "ko": "맞춤형 광고", "ja": "パーソナライズ広告",
        "pt-BR": "Anúncios personalizados", "es": "Anuncios personalizados",
    },
    "popup_adsout_desc": {
        "en": "Stop videos chosen from your interests? Reward videos stay available.",
        "zh-Hans": "停止根据你的兴趣挑选的视频吗?奖励视频仍可观看。",
        "zh-Hant": "停止依照你的興趣挑選的影片嗎?獎勵影片仍可觀看。",
        "fr": "Ne plus choisir les vidéos selon vos centres d'intérêt ? Les vidéos récompensées restent disponibles.",
        "de": "Keine Videos mehr nach deinen Interessen? Belohnungsvideos bleiben verfügbar.",
        "id": "Hentikan video yang dipilih dari minatmu? Video hadiah tetap tersedia.",
        "ru": "Отключить видео, подобранные по вашим интересам? Видео с наградой останутся доступны.",
        "ko": "관심사에 맞춘 영상을 그만 받을까요? 보상 영상은 계속 볼 수 있어요.",
        "ja": "興味に合わせた動画の表示をやめますか?リワード動画は引き続き見られます。",
        "pt-BR": "Parar de escolher vídeos pelos seus interesses? Os vídeos com recompensa continuam disponíveis.",
        "es": "¿Dejar de elegir vídeos según tus intereses? Los vídeos con recompensa siguen disponibles.",
    },
    "popup_adsout_confirm": {
        "en": "Stop", "zh-Hans": "停止", "zh-Hant": "停止", "fr": "Arrêter", "de": "Beenden",
        "id": "Hentikan", "ru": "Отключить", "ko": "그만 받기", "ja": "やめる", "pt-BR": "Parar",
        "es": "Dejar",
    },
}
