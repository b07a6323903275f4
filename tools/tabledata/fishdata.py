"""The fish of the main map: who they are, where they move and how they unlock."""

# Controller and point names that the map's scene objects carry (see content/Table/README.md).
SCHOOL = {
    "small": "School_Small", "medium": "School_Medium", "fast": "School_Fast",
    "drift": "School_Drift", "shark": "School_Shark", "dolphin": "School_Dolphin",
    "deep": "School_Deep",
}
FLY = {"sea": "Fly_Seabirds", "land": "Fly_Landbirds", "raptor": "Fly_Raptors"}
JUMP = {"small": "Jump_Small", "dolphin": "Jump_Dolphin"}
BREACH = {"medium": "Breach_Medium", "large": "Breach_Large"}
DIVE = {"shore": "Dive_Shore", "deep": "Dive_Deep"}

# kind: normal (bought with vitality), hidden, character (pearl shop), package (cash shop),
# attendance (first-days gift).
# (key, English name, Korean, Japanese, kind, class, family, movement, size, extra)
FISH = [
    # Normal fish, in list order.
    ("pebble_penguin", "Pebble Penguin", "조약돌 펭귄", "こいしペンギン", "normal", "Bird", "Penguin", "Land_Ocean", "SMALL", {"dive": "shore", "school": "small", "jump": "small"}),
    ("snow_vole", "Snow Vole", "눈밭쥐", "ゆきハタネズミ", "normal", "Mammal", "Cricetidae", "Land", "SMALL", {}),
    ("lantern_minnow", "Lantern Minnow", "등불 송사리", "ランタンメダカ", "normal", "Actinopterygii", "Lanternfish", "Ocean", "SMALL", {"school": "small"}),
    ("tide_duck", "Tide Duck", "물결 오리", "しおだまりガモ", "normal", "Bird", "Anatidae", "Land_Surface", "SMALL", {}),
    ("snow_hare", "Snow Hare", "눈토끼", "ゆきウサギ", "normal", "Mammal", "Rabbit", "Land", "SMALL", {}),
    ("glass_icefish", "Glass Icefish", "유리 빙어", "ガラスコオリウオ", "normal", "Actinopterygii", "Channichthyidae", "Ocean", "SMALL", {"school": "small"}),
    ("harbor_gull", "Harbor Gull", "항구 갈매기", "みなとカモメ", "normal", "Bird", "Laridae", "Land_Fly_Surface", "SMALL", {"fly": "sea"}),
    ("moon_jelly", "Moon Jelly", "달빛 해파리", "つきクラゲ", "normal", "Scyphozoa", "Ulmaridae", "Ocean", "SMALL", {"school": "drift"}),
    ("silver_cod", "Silver Cod", "은빛 대구", "ぎんダラ", "normal", "Actinopterygii", "Gadidae", "Ocean", "MEDIUM", {"school": "medium"}),
    ("ripple_otter", "Ripple Otter", "잔물결 수달", "さざなみカワウソ", "normal", "Mammal", "Mustelid", "Land_Ocean", "SMALL", {"dive": "shore", "school": "small", "jump": "small"}),
    ("bell_puffin", "Bell Puffin", "방울 퍼핀", "すずパフィン", "normal", "Bird", "Alcidae", "Land_Fly_Surface", "SMALL", {"fly": "sea"}),
    ("lichen_grouse", "Lichen Grouse", "이끼 뇌조", "こけライチョウ", "normal", "Bird", "Phasianidae", "Land_Fly", "SMALL", {"fly": "land"}),
    ("dawn_salmon", "Dawn Salmon", "새벽 연어", "あかつきサケ", "normal", "Actinopterygii", "Salmonidae", "Ocean", "MEDIUM", {"school": "medium"}),
    ("ink_cormorant", "Ink Cormorant", "먹빛 가마우지", "すみいろウ", "normal", "Bird", "Cormorant", "Land_Fly_Surface", "MEDIUM", {"fly": "sea"}),
    ("whisker_seal", "Whisker Seal", "수염 물범", "おひげアザラシ", "normal", "Mammal", "Seal", "Land_Ocean", "MEDIUM", {"dive": "shore", "school": "medium", "jump": "small"}),
    ("stripe_mackerel", "Stripe Mackerel", "줄무늬 고등어", "しまサバ", "normal", "Actinopterygii", "Scombridae", "Ocean", "SMALL", {"school": "fast"}),
    ("drift_petrel", "Drift Petrel", "표류 바다제비", "ただよいミズナギドリ", "normal", "Bird", "Procellariidae", "Land_Fly_Surface", "SMALL", {"fly": "sea"}),
    ("antler_deer", "Antler Deer", "뿔사슴", "つのジカ", "normal", "Mammal", "Deer", "Land", "LARGE", {}),
    ("deep_toothfish", "Deep Toothfish", "심해 이빨고기", "しんかいメロ", "normal", "Actinopterygii", "Nototheniidae", "Ocean", "MEDIUM", {"school": "deep"}),
    ("pup_dogfish", "Pup Dogfish", "아기 돔발상어", "こどもツノザメ", "normal", "Chondrichthyes", "Squalidae", "Ocean", "MEDIUM", {"school": "shark"}),
    ("hush_owl", "Hush Owl", "고요 올빼미", "しずかフクロウ", "normal", "Bird", "True_Owl", "Land_Fly", "MEDIUM", {"fly": "land"}),
    ("gentle_wolffish", "Gentle Wolffish", "순한 늑대고기", "やさしいオオカミウオ", "normal", "Actinopterygii", "Anarhichadidae", "Ocean", "MEDIUM", {"school": "deep"}),
    ("sled_hound", "Sled Hound", "썰매개", "そりイヌ", "normal", "Mammal", "Dog", "Land", "MEDIUM", {}),
    ("tusk_walrus", "Tusk Walrus", "엄니 바다코끼리", "きばセイウチ", "normal", "Mammal", "Odobenidae", "Land_Ocean", "LARGE", {"dive": "shore", "school": "medium", "jump": "small"}),
    ("storm_skua", "Storm Skua", "폭풍 도둑갈매기", "あらしトウゾクカモメ", "normal", "Bird", "Stercorariidae", "Land_Fly_Surface", "MEDIUM", {"fly": "sea"}),
    ("shy_porpoise", "Shy Porpoise", "수줍은 쇠돌고래", "はにかみネズミイルカ", "normal", "Mammal", "Porpoise", "Ocean_Surface", "MEDIUM", {"school": "dolphin", "jump": "small"}),
    ("polar_wanderer", "Polar Wanderer", "극지 방랑곰", "きょくちクマ", "normal", "Mammal", "Bear", "Land_Ocean", "LARGE", {"dive": "shore", "school": "medium", "jump": "small"}),
    ("wave_dolphin", "Wave Dolphin", "파도 돌고래", "なみイルカ", "normal", "Mammal", "Oceanic_Dolphin", "Ocean_Surface", "MEDIUM", {"school": "dolphin", "jump": "dolphin"}),
    ("silk_albatross", "Silk Albatross", "비단 앨버트로스", "きぬアホウドリ", "normal", "Bird", "Diomedeidae", "Land_Fly_Surface", "LARGE", {"fly": "sea"}),
    ("reef_shark", "Reef Shark", "산호 상어", "リーフシャーク", "normal", "Chondrichthyes", "Requiem_Shark", "Ocean", "LARGE", {"school": "shark"}),
    ("spiral_narwhal", "Spiral Narwhal", "나선 일각고래", "らせんイッカク", "normal", "Mammal", "Monodontidae", "Ocean_Surface", "LARGE", {"school": "deep", "breach": "medium"}),
    ("shaggy_ox", "Shaggy Ox", "덥수룩 소", "もじゃもじゃウシ", "normal", "Mammal", "Cow", "Land", "LARGE", {}),
    ("cliff_eagle", "Cliff Eagle", "절벽 독수리", "がけワシ", "normal", "Bird", "Accipitridae", "Land_Fly", "LARGE", {"fly": "raptor"}),
    ("quiet_beaked_whale", "Quiet Beaked Whale", "고요한 부리고래", "しずかなアカボウクジラ", "normal", "Mammal", "Beaked_Whale", "Ocean_Surface", "LARGE", {"school": "deep", "breach": "medium"}),
    ("swift_mako", "Swift Mako", "날쌘 청상아리", "はやてアオザメ", "normal", "Chondrichthyes", "Lamnidae", "Ocean", "LARGE", {"school": "shark"}),
    ("arch_whale", "Arch Whale", "아치 고래", "アーチクジラ", "normal", "Mammal", "Balaenidae", "Ocean_Surface", "LARGE", {"school": "deep", "breach": "large"}),
    # Hidden fish (the first five are in the current line-up).
    ("pale_sleeper", "Pale Sleeper Shark", "창백한 잠꾸러기상어", "ねむりザメ", "hidden", "Chondrichthyes", "Somniosidae", "Ocean", "LARGE", {"school": "deep", "grade": "COMMON", "lineup": True, "chance": 0.4}),
    ("twilight_lanternfish", "Twilight Lanternfish", "황혼 샛비늘치", "たそがれハダカイワシ", "hidden", "Actinopterygii", "Lanternfish", "Ocean", "SMALL", {"school": "small", "grade": "COMMON", "lineup": True, "chance": 0.4}),
    ("aurora_jelly", "Aurora Jelly", "오로라 해파리", "オーロラクラゲ", "hidden", "Scyphozoa", "Ulmaridae", "Ocean", "MEDIUM", {"school": "drift", "grade": "UNCOMMON", "lineup": True, "chance": 0.25}),
    ("silver_owl", "Silver Owl", "은빛 올빼미", "ぎんいろフクロウ", "hidden", "Bird", "True_Owl", "Land_Fly", "MEDIUM", {"fly": "land", "grade": "UNCOMMON", "lineup": True, "chance": 0.25}),
    ("abyss_squid", "Abyss Squid", "심연 대왕오징어", "しんえんダイオウイカ", "hidden", "Cephalopoda", "Architeuthidae", "Ocean", "LARGE", {"school": "deep", "grade": "RARE", "lineup": True, "chance": 0.1}),
    ("song_whale", "Song Whale", "노래하는 고래", "うたクジラ", "hidden", "Mammal", "Rorqual", "Ocean_Surface", "LARGE", {"school": "deep", "breach": "large", "grade": "UNIQUE", "lineup": False, "chance": 0.02}),
    # Character fish (sold for pearls in the character shop).
    ("captain_penguin", "Captain Penguin", "선장 펭귄", "せんちょうペンギン", "character", "Bird", "Penguin", "Land_Ocean", "MEDIUM", {"dive": "shore", "school": "medium", "jump": "small"}),
    ("lantern_seal", "Lantern Seal", "등불 물범", "ランタンアザラシ", "character", "Mammal", "Seal", "Land_Ocean", "MEDIUM", {"dive": "shore", "school": "medium", "jump": "small"}),
    ("deep_singer", "Deep Singer", "심해의 가수", "しんかいのうたびと", "character", "Mammal", "Physeteroidea", "Ocean_Surface", "LARGE", {"school": "deep", "breach": "large"}),
    # Package fish (inside cash packages).
    ("velvet_otter", "Velvet Otter", "벨벳 수달", "ベルベットカワウソ", "package", "Mammal", "Mustelid", "Land_Ocean", "SMALL", {"dive": "shore", "school": "small", "jump": "small"}),
    ("ribbon_orca", "Ribbon Orca", "리본 범고래", "リボンシャチ", "package", "Mammal", "Oceanic_Dolphin", "Ocean_Surface", "LARGE", {"school": "dolphin", "jump": "dolphin"}),
    # First-days attendance gifts.
    ("welcome_duckling", "Welcome Duckling", "환영 아기오리", "ようこそコガモ", "attendance", "Bird", "Anatidae", "Land_Surface", "SMALL", {}),
    ("cotton_hare", "Cotton Hare", "솜털 토끼", "わたウサギ", "attendance", "Mammal", "Rabbit", "Land", "SMALL", {}),
    ("mint_icefish", "Mint Icefish", "민트 빙어", "ミントコオリウオ", "attendance", "Actinopterygii", "Channichthyidae", "Ocean", "SMALL", {"school": "small"}),
    ("pocket_puffin", "Pocket Puffin", "주머니 퍼핀", "ポケットパフィン", "attendance", "Bird", "Alcidae", "Land_Fly_Surface", "SMALL", {"fly": "sea"}),
    ("snowball_pup", "Snowball Pup", "눈뭉치 아기물범", "ゆきだまアザラシ", "attendance", "Mammal", "Seal", "Land_Ocean", "SMALL", {"dive": "shore", "school": "small", "jump": "small"}),
    ("amber_salmon", "Amber Salmon", "호박빛 연어", "こはくサケ", "attendance", "Actinopterygii", "Salmonidae", "Ocean", "MEDIUM", {"school": "medium"}),
    ("crescent_beluga", "Crescent Beluga", "초승달 흰고래", "みかづきシロイルカ", "attendance", "Mammal", "Monodontidae", "Ocean_Surface", "MEDIUM", {"school": "deep", "breach": "medium"}),
]

# Unlock conditions of the normal and hidden fish, by key: (condition_type, amount, extra ids).
# Fish 1 unlocks with the first coral, which the first-play tutorial buys.
UNLOCKS = {
    "pebble_penguin": [("UNLOCK_CORAL", 1, {"coral": 1})],
    "snow_vole": [("ICEBERG_LEVEL", 3, {})],
    "lantern_minnow": [("UNLOCK_CORAL", 1, {"coral": 2})],
    "tide_duck": [("TOTAL_TAP_COUNT", 200, {})],
    "snow_hare": [("CORAL_LEVEL", 10, {"coral": 1})],
    "glass_icefish": [("TOTAL_FISH_COUNT", 4, {})],
    "harbor_gull": [("ICEBERG_LEVEL", 20, {})],
    "moon_jelly": [("UNLOCK_CORAL", 1, {"coral": 3})],
    "silver_cod": [("FISH_COUNT", 3, {"class": "Actinopterygii"})],
    "ripple_otter": [("SKILL_USE", 1, {"skill": 1})],
    "bell_puffin": [("TAKE_OBJECT_PHOTO", 1, {"object": "stone"})],
    "lichen_grouse": [("ICEBERG_LEVEL", 60, {}), ("FISH_COUNT", 4, {"class": "Bird"})],
    "dawn_salmon": [("UNLOCK_CORAL", 1, {"coral": 4})],
    "ink_cormorant": [("COLLECT_TOTAL_BUBBLE", 10, {})],
    "whisker_seal": [("CORAL_LEVEL", 25, {"coral": 3})],
    "stripe_mackerel": [("TOTAL_FISH_COUNT", 12, {})],
    "drift_petrel": [("TAKE_FISH_PHOTO", 3, {"movetype": "Land_Fly_Surface"})],
    "antler_deer": [("ICEBERG_LEVEL", 120, {})],
    "deep_toothfish": [("UNLOCK_CORAL", 1, {"coral": 6})],
    "pup_dogfish": [("TOTAL_TAP_COUNT", 3000, {})],
    "hush_owl": [("COMPLETE_ACHIEVEMENT_COUNT", 5, {})],
    "gentle_wolffish": [("CORAL_LEVEL", 50, {"coral": 5})],
    "sled_hound": [("FISH_COUNT", 6, {"class": "Mammal"})],
    "tusk_walrus": [("ICEBERG_LEVEL", 250, {})],
    "storm_skua": [("SKILL_USE", 10, {"skill": 2})],
    "shy_porpoise": [("UNLOCK_CORAL", 1, {"coral": 8})],
    "polar_wanderer": [("ICEBERG_LEVEL", 400, {}), ("TOTAL_FISH_COUNT", 25, {})],
    "wave_dolphin": [("TAKE_DUO_FISH_PHOTO", 1, {"duo": ("shy_porpoise", "whisker_seal")})],
    "silk_albatross": [("COLLECT_TOTAL_BUBBLE", 100, {})],
    "reef_shark": [("UNLOCK_CORAL", 1, {"coral": 10})],
    "spiral_narwhal": [("ICEBERG_LEVEL", 800, {})],
    "shaggy_ox": [("PLAY_IDLE_TIME", 60, {})],
    "cliff_eagle": [("TAKE_OBJECT_PHOTO", 5, {"object": "glacier_arch"})],
    "quiet_beaked_whale": [("UNLOCK_CORAL", 1, {"coral": 12})],
    "swift_mako": [("FISH_COUNT", 3, {"class": "Chondrichthyes"}), ("ICEBERG_LEVEL", 1500, {})],
    "arch_whale": [("UNLOCK_CORAL", 1, {"coral": 14}), ("TOTAL_FISH_COUNT", 50, {})],
    "pale_sleeper": [("COLLECT_FISH_BUBBLE", 20, {"fish": "pup_dogfish"})],
    "twilight_lanternfish": [("TAKE_FISH_PHOTO", 10, {"fish": "lantern_minnow"})],
    "aurora_jelly": [("TAKE_FISH_PHOTO_ON_BOOSTER", 3, {"fish": "moon_jelly", "booster": 1})],
    "silver_owl": [("TAKE_FISH_PHOTO", 5, {"fish": "hush_owl"})],
    "abyss_squid": [("TAKE_OBJECT_PHOTO", 10, {"object": "whale_bones"}), ("ICEBERG_LEVEL", 1000, {})],
    "song_whale": [("TAKE_DUO_FISH_PHOTO", 3, {"duo": ("arch_whale", "spiral_narwhal")})],
}
