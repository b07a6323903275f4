"""Localisation texts of the shop tab: its sub-menu buttons and the empty-list notices."""

TEXTS = {
    "shop_menu_pearl": {
        "en": "Pearls", "zh-Hans": "珍珠", "zh-Hant": "珍珠", "fr": "Perles", "de": "Perlen",
        "id": "Mutiara", "ru": "Жемчуг", "ko": "진주", "ja": "真珠", "pt-BR": "Pérolas", "es": "Perlas",
    },
    "shop_menu_package": {
        "en": "Packages", "zh-Hans": "礼包", "zh-Hant": "禮包", "fr": "Packs", "de": "Pakete",
        "id": "Paket", "ru": "Наборы", "ko": "패키지", "ja": "パッケージ", "pt-BR": "Pacotes", "es": "Paquetes",
    },
    "shop_menu_character": {
        "en": "Characters", "zh-Hans": "角色", "zh-Hant": "角色", "fr": "Personnages", "de": "Charaktere",
        "id": "Karakter", "ru": "Персонажи", "ko": "캐릭터", "ja": "キャラクター", "pt-BR": "Personagens",
        "es": "Personajes",
    },
    "shop_empty_package": {
        "en": "You own every package's friend.",
        "zh-Hans": "所有礼包的伙伴你都已拥有。",
        "zh-Hant": "所有禮包的夥伴你都已擁有。",
        "fr": "Vous avez déjà l'ami de chaque pack.",
        "de": "Du hast den Freund jedes Pakets schon.",
        "id": "Kamu sudah memiliki teman dari setiap paket.",
        "ru": "У вас уже есть друзья из всех наборов.",
        "ko": "모든 패키지의 친구를 이미 가지고 있어요.",
        "ja": "すべてのパッケージの仲間をもう持っています。",
        "pt-BR": "Você já tem o amigo de todos os pacotes.",
        "es": "Ya tienes el amigo de todos los paquetes.",
    },
    "shop_empty_character": {
        "en": "Every character here is already yours.",
        "zh-Hans": "这里的角色你都已拥有。",
        "zh-Hant": "這裡的角色你都已擁有。",
        "fr": "Tous les personnages d'ici sont déjà à vous.",
        "de": "Alle Charaktere hier gehören schon dir.",
        "id": "Semua karakter di sini sudah menjadi milikmu.",
        "ru": "Все персонажи здесь уже ваши.",
        "ko": "이곳의 캐릭터를 모두 가지고 있어요.",
        "ja": "ここのキャラクターはすべて手に入れました。",
        "pt-BR": "Todos os personagens daqui já são seus.",
        "es": "Todos los personajes de aquí ya son tuyos.",
    },
}
