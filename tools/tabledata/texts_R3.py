"""Texts of the reward popups."""

TEXTS = {
    "popup_absence_title": {
        "en": "Welcome back!",
        "zh-Hans": "欢迎回来！",
        "zh-Hant": "歡迎回來！",
        "fr": "Bon retour !",
        "de": "Willkommen zurück!",
        "id": "Selamat datang kembali!",
        "ru": "С возвращением!",
        "ko": "다시 오셨네요!",
        "ja": "おかえりなさい！",
        "pt-BR": "Bem-vindo de volta!",
        "es": "¡Bienvenido de nuevo!",
    },
    "btn_ad_watch": {
        "en": "Watch",
        "zh-Hans": "观看",
        "zh-Hant": "觀看",
        "fr": "Regarder",
        "de": "Ansehen",
        "id": "Tonton",
        "ru": "Смотреть",
        "ko": "시청",
        "ja": "見る",
        "pt-BR": "Assistir",
        "es": "Ver",
    },
}
