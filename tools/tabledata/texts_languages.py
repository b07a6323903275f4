"""The existing texts of texts.py in the languages it lacks: key -> {language code: text}. A
language given here fills that language of the key; English, Korean and Japanese stay as texts.py
gives them unless they are empty there."""

L = ("zh-Hans", "zh-Hant", "fr", "de", "id", "ru", "pt-BR", "es")


def row(*texts, ko="", ja=""):
    out = dict(zip(L, texts))
    if ko:
        out["ko"] = ko
    if ja:
        out["ja"] = ja
    return out


TRANSLATIONS = {
    # common buttons and dialogs
    "btn_confirm": row("确定", "確定", "OK", "OK", "OK", "ОК", "OK", "Aceptar"),
    "btn_close": row("关闭", "關閉", "Fermer", "Schließen", "Tutup", "Закрыть", "Fechar", "Cerrar"),
    "common_button_Cancel": row("取消", "取消", "Annuler", "Abbrechen", "Batal", "Отмена", "Cancelar", "Cancelar"),
    "common_button_OK": row("确定", "確定", "OK", "OK", "OK", "ОК", "OK", "Aceptar"),
    "common_error_title": row("错误", "錯誤", "Erreur", "Fehler", "Kesalahan", "Ошибка", "Erro", "Error"),
    "common_error_text": row("出现问题,游戏即将关闭。", "發生問題,遊戲即將關閉。",
                             "Un problème est survenu. Le jeu va se fermer.",
                             "Etwas ist schiefgelaufen. Das Spiel wird beendet.",
                             "Terjadi kesalahan. Game akan ditutup.",
                             "Что-то пошло не так. Игра будет закрыта.",
                             "Algo deu errado. O jogo será fechado.", "Algo salió mal. El juego se cerrará."),
    "common_coming_soon": row("敬请期待!", "敬請期待!", "Bientôt disponible !", "Demnächst!", "Segera hadir!",
                              "Скоро!", "Em breve!", "¡Próximamente!"),
    # options, server and accounts
    "popup_option_label10": row("版本 {0}", "版本 {0}", "Version {0}", "Version {0}", "Versi {0}", "Версия {0}",
                                "Versão {0}", "Versión {0}"),
    "popup_option_label11": row("玩家标签:{0}", "玩家標籤:{0}", "Tag du joueur : {0}", "Spieler-Tag: {0}",
                                "Tag pemain: {0}", "Тег игрока: {0}", "Tag do jogador: {0}",
                                "Etiqueta de jugador: {0}"),
    "popup_option_saveguide": row("将你的海洋保存到云端,更加安心。", "將你的海洋儲存到雲端,更加安心。",
                                  "Sauvegardez votre océan en ligne pour le garder en sécurité.",
                                  "Sichere dein Meer in der Cloud.",
                                  "Simpan lautmu ke awan agar tetap aman.",
                                  "Сохраните своё море в облаке, чтобы не потерять его.",
                                  "Salve seu mar na nuvem para mantê-lo seguro.",
                                  "Guarda tu mar en la nube para no perderlo."),
    "iap_restore_purchase": row("恢复购买", "恢復購買", "Restaurer les achats", "Käufe wiederherstellen",
                                "Pulihkan pembelian", "Восстановить покупки", "Restaurar compras",
                                "Restaurar compras"),
    "cloud_dialog_title_and_load": row("云端读取", "雲端讀取", "Charger depuis le cloud", "Aus der Cloud laden",
                                       "Muat dari awan", "Загрузка из облака", "Carregar da nuvem",
                                       "Cargar de la nube"),
    "cloud_load_alert_desc": row("要读取 {0} 的存档吗?", "要讀取 {0} 的存檔嗎?",
                                 "Charger la sauvegarde du {0} ?", "Den Spielstand vom {0} laden?",
                                 "Muat simpanan dari {0}?", "Загрузить сохранение от {0}?",
                                 "Carregar o salvamento de {0}?", "¿Cargar la partida del {0}?"),
    "cloud_load_no_available": row("云端还没有存档。", "雲端還沒有存檔。",
                                   "Aucune sauvegarde en ligne pour l'instant.",
                                   "Es gibt noch keinen Cloud-Spielstand.",
                                   "Belum ada simpanan di awan.", "В облаке пока нет сохранения.",
                                   "Ainda não há salvamento na nuvem.", "Aún no hay partida en la nube."),
    "cloud_load_success_desc": row("读取完成,游戏将重新启动。", "讀取完成,遊戲將重新啟動。",
                                   "Chargement terminé. Le jeu va redémarrer.",
                                   "Geladen. Das Spiel startet neu.",
                                   "Berhasil dimuat. Game akan dimulai ulang.",
                                   "Загружено. Игра перезапустится.",
                                   "Carregado. O jogo será reiniciado.", "Cargado. El juego se reiniciará."),
    "cloud_save_title_and": row("云端保存", "雲端儲存", "Sauvegarder en ligne", "In der Cloud sichern",
                                "Simpan ke awan", "Сохранить в облако", "Salvar na nuvem",
                                "Guardar en la nube"),
    "cloud_save_desc_1_and": row("上次保存:", "上次儲存:", "Dernière sauvegarde :", "Zuletzt gesichert:",
                                 "Terakhir disimpan:", "Последнее сохранение:", "Último salvamento:",
                                 "Último guardado:"),
    "cloud_save_success_desc": row("已保存到云端。", "已儲存到雲端。", "Sauvegardé en ligne.",
                                   "In der Cloud gesichert.", "Tersimpan di awan.", "Сохранено в облаке.",
                                   "Salvo na nuvem.", "Guardado en la nube."),
    "popup_exit_title": row("要离开大海吗?", "要離開大海嗎?", "Quitter l'océan ?", "Das Meer verlassen?",
                            "Tinggalkan laut?", "Покинуть море?", "Sair do mar?", "¿Dejar el mar?"),
    "popup_exit_desc": row("你不在的时候,珊瑚也会继续生长。", "你不在的時候,珊瑚也會繼續生長。",
                           "Vos coraux continuent de pousser pendant votre absence.",
                           "Deine Korallen wachsen weiter, während du weg bist.",
                           "Karangmu terus tumbuh selama kamu pergi.",
                           "Ваши кораллы растут, даже пока вас нет.",
                           "Seus corais continuam crescendo enquanto você está fora.",
                           "Tus corales siguen creciendo mientras no estás."),
    "popup_gallery_check_internet_title": row("无网络连接", "無網路連線", "Pas de connexion", "Keine Verbindung",
                                              "Tidak ada koneksi", "Нет соединения", "Sem conexão",
                                              "Sin conexión"),
    "popup_gallery_check_internet": row("请检查网络连接。", "請檢查網路連線。",
                                        "Veuillez vérifier votre connexion réseau.",
                                        "Bitte prüfe deine Netzwerkverbindung.",
                                        "Periksa koneksi jaringanmu.",
                                        "Проверьте подключение к сети.",
                                        "Verifique sua conexão de rede.", "Comprueba tu conexión de red."),
    "text_cash": row("珍珠", "珍珠", "Perles", "Perlen", "Mutiara", "Жемчуг", "Pérolas", "Perlas"),
    "text_vitality": row("活力", "活力", "Vitalité", "Lebenskraft", "Vitalitas", "Жизненная сила", "Vitalidade",
                         "Vitalidad"),
    "text_level": row("Lv.{0}", "Lv.{0}", "Niv. {0}", "Lv. {0}", "Lv.{0}", "Ур. {0}", "Nv. {0}", "Nv. {0}"),
    "stone_name": row("流明石", "流明石", "Pierre de Lumen", "Lumenstein", "Batu Lumen", "Камень Люмен",
                      "Pedra Lúmen", "Piedra Lumen"),
    "hud_upcoming": row("下一位朋友", "下一位朋友", "Prochain ami", "Nächster Freund", "Teman berikutnya",
                        "Следующий друг", "Próximo amigo", "Próximo amigo"),
    "panel_main_general": row("朋友", "朋友", "Amis", "Freunde", "Teman", "Друзья", "Amigos", "Amigos"),
    "panel_main_hidden": row("隐藏", "隱藏", "Cachés", "Versteckte", "Tersembunyi", "Скрытые", "Ocultos",
                             "Ocultos"),
    "panel_main_managebtn": row("水槽", "水槽", "Aquariums", "Becken", "Akuarium", "Аквариумы", "Aquários",
                                "Acuarios"),
    "panel_main_skill": row("技能", "技能", "Compétences", "Fähigkeiten", "Keahlian", "Навыки", "Habilidades",
                            "Habilidades"),
    "title_touch_start": row("点击开始", "點擊開始", "Touchez pour commencer", "Zum Starten tippen",
                             "Sentuh untuk mulai", "Коснитесь, чтобы начать", "Toque para começar",
                             "Toca para empezar"),
}

# The rest, one key a line: key | zh-Hans | zh-Hant | fr | de | id | ru | pt-BR | es [| ko | ja], the
# last two only where texts.py leaves Korean and Japanese empty; "\n" stands for a line break.
TABLE = """
achievement_explain_collect_actinopterygii_count|拥有 {0} 条鱼。|擁有 {0} 條魚。|Possédez {0} poissons.|Besitze {0} Fische.|Miliki {0} ikan.|Соберите {0} рыб.|Tenha {0} peixes.|Ten {0} peces.|물고기 {0}마리를 보유하세요.|魚を{0}匹持とう。
achievement_explain_collect_bird_count|拥有 {0} 只鸟。|擁有 {0} 隻鳥。|Possédez {0} oiseaux.|Besitze {0} Vögel.|Miliki {0} burung.|Соберите {0} птиц.|Tenha {0} aves.|Ten {0} aves.|새 {0}마리를 보유하세요.|鳥を{0}羽持とう。
achievement_explain_collect_cephalopod_count|拥有 {0} 只头足类。|擁有 {0} 隻頭足類。|Possédez {0} céphalopodes.|Besitze {0} Kopffüßer.|Miliki {0} cephalopoda.|Соберите {0} головоногих.|Tenha {0} cefalópodes.|Ten {0} cefalópodos.|두족류 {0}마리를 보유하세요.|頭足類を{0}匹持とう。
achievement_explain_collect_chondrichtyes_count|拥有 {0} 条鲨鱼。|擁有 {0} 條鯊魚。|Possédez {0} requins.|Besitze {0} Haie.|Miliki {0} hiu.|Соберите {0} акул.|Tenha {0} tubarões.|Ten {0} tiburones.|상어 {0}마리를 보유하세요.|サメを{0}匹持とう。
achievement_explain_collect_fish|欢迎 {0} 位朋友来到大海。|歡迎 {0} 位朋友來到大海。|Accueillez {0} amis dans l'océan.|Heiße {0} Freunde im Meer willkommen.|Sambut {0} teman ke laut.|Пригласите в море {0} друзей.|Receba {0} amigos no mar.|Da la bienvenida a {0} amigos al mar.|친구 {0}마리를 바다에 맞이하세요.|仲間を{0}匹、海に迎えよう。
achievement_explain_collect_mammal_count|拥有 {0} 只哺乳动物。|擁有 {0} 隻哺乳動物。|Possédez {0} mammifères.|Besitze {0} Säugetiere.|Miliki {0} mamalia.|Соберите {0} млекопитающих.|Tenha {0} mamíferos.|Ten {0} mamíferos.|포유류 {0}마리를 보유하세요.|哺乳類を{0}匹持とう。
achievement_explain_collect_scyphozoa_count|拥有 {0} 只水母。|擁有 {0} 隻水母。|Possédez {0} méduses.|Besitze {0} Quallen.|Miliki {0} ubur-ubur.|Соберите {0} медуз.|Tenha {0} águas-vivas.|Ten {0} medusas.|해파리 {0}마리를 보유하세요.|クラゲを{0}匹持とう。
achievement_explain_own_vitality|同时持有 {0} 活力。|同時持有 {0} 活力。|Possédez {0} de vitalité à la fois.|Halte {0} Lebenskraft auf einmal.|Simpan {0} vitalitas sekaligus.|Накопите {0} жизненной силы.|Tenha {0} de vitalidade de uma vez.|Acumula {0} de vitalidad a la vez.|생명력 {0}을 한 번에 모으세요.|生命力を一度に{0}ためよう。
achievement_explain_see_ad_count|观看 {0} 次视频。|觀看 {0} 次影片。|Regardez {0} vidéos.|Sieh dir {0} Videos an.|Tonton {0} video.|Посмотрите {0} видео.|Assista a {0} vídeos.|Mira {0} vídeos.|영상을 {0}번 보세요.|動画を{0}回見よう。
achievement_explain_see_photo_count|拍摄 {0} 张照片。|拍攝 {0} 張照片。|Prenez {0} photos.|Mach {0} Fotos.|Ambil {0} foto.|Сделайте {0} фото.|Tire {0} fotos.|Haz {0} fotos.|사진을 {0}장 찍으세요.|写真を{0}枚撮ろう。
achievement_explain_share_photo_count|分享 {0} 张照片。|分享 {0} 張照片。|Partagez {0} photos.|Teile {0} Fotos.|Bagikan {0} foto.|Поделитесь {0} фото.|Compartilhe {0} fotos.|Comparte {0} fotos.|사진을 {0}장 공유하세요.|写真を{0}枚シェアしよう。
achievement_explain_stone_level|将石头提升到 {0} 级。|將石頭提升到 {0} 級。|Amenez la pierre au niveau {0}.|Bring den Stein auf Stufe {0}.|Naikkan batu ke level {0}.|Поднимите камень до уровня {0}.|Leve a pedra ao nível {0}.|Sube la piedra al nivel {0}.|스톤을 {0}레벨까지 올리세요.|ストーンをレベル{0}まで上げよう。
achievement_explain_sum_coral_level|珊瑚等级合计达到 {0}。|珊瑚等級合計達到 {0}。|Atteignez {0} niveaux de corail au total.|Erreiche insgesamt {0} Korallenstufen.|Capai total {0} level karang.|Наберите {0} уровней кораллов в сумме.|Alcance {0} níveis de coral no total.|Alcanza {0} niveles de coral en total.|산호 레벨 합계 {0}을 달성하세요.|サンゴのレベル合計を{0}にしよう。
achievement_explain_tap_count|点击石头 {0} 次。|點擊石頭 {0} 次。|Touchez la pierre {0} fois.|Tippe {0}-mal auf den Stein.|Ketuk batu {0} kali.|Коснитесь камня {0} раз.|Toque na pedra {0} vezes.|Toca la piedra {0} veces.|스톤을 {0}번 두드리세요.|ストーンを{0}回タップしよう。
achievement_explain_tap_fish_count|收集 {0} 个爱心泡泡。|收集 {0} 個愛心泡泡。|Récoltez {0} bulles de cœur.|Sammle {0} Herzblasen.|Kumpulkan {0} gelembung hati.|Соберите {0} пузырьков-сердечек.|Colete {0} bolhas de coração.|Recoge {0} burbujas de corazón.|하트 거품을 {0}개 모으세요.|ハートの泡を{0}個あつめよう。
achievement_explain_use_booster_0_time|使用价格加成 {0} 次。|使用價格加成 {0} 次。|Utilisez un bonus de prix {0} fois.|Nutze {0}-mal einen Preis-Booster.|Gunakan booster harga {0} kali.|Используйте ускоритель цен {0} раз.|Use um bônus de preço {0} vezes.|Usa un potenciador de precio {0} veces.|가격 부스터를 {0}번 사용하세요.|価格ブースターを{0}回使おう。
achievement_explain_use_booster_1_time|使用收入加成 {0} 次。|使用收入加成 {0} 次。|Utilisez un bonus de revenu {0} fois.|Nutze {0}-mal einen Einkommens-Booster.|Gunakan booster pendapatan {0} kali.|Используйте ускоритель дохода {0} раз.|Use um bônus de renda {0} vezes.|Usa un potenciador de ingresos {0} veces.|수입 부스터를 {0}번 사용하세요.|収入ブースターを{0}回使おう。
achievement_explain_use_skill_count|使用技能 {0} 次。|使用技能 {0} 次。|Utilisez des compétences {0} fois.|Setze {0}-mal Fähigkeiten ein.|Gunakan keahlian {0} kali.|Используйте навыки {0} раз.|Use habilidades {0} vezes.|Usa habilidades {0} veces.|스킬을 {0}번 사용하세요.|スキルを{0}回使おう。
achievement_name_collect_actinopterygii_count|鱼群时光|魚群時光|Vie de banc|Schwarmzeit|Kawanan Ikan|Стайные дни|Dias de cardume|Días de banco
achievement_name_collect_bird_count|天空之友|天空之友|Amis du ciel|Himmelsfreunde|Teman Langit|Небесные друзья|Amigos do céu|Amigos del cielo
achievement_name_collect_cephalopod_count|深海墨汁|深海墨汁|Encre des abysses|Tinte der Tiefe|Tinta Laut Dalam|Чернила глубин|Tinta das profundezas|Tinta de las profundidades
achievement_name_collect_chondrichtyes_count|沉静的鲨鱼|沉靜的鯊魚|Requins sereins|Ruhige Haie|Hiu yang Tenang|Спокойствие акул|Tubarões tranquilos|Tiburones en calma
achievement_name_collect_fish|新朋友|新朋友|Nouveaux amis|Neue Freunde|Teman Baru|Новые друзья|Novos amigos|Nuevos amigos
achievement_name_collect_mammal_count|温暖的心|溫暖的心|Cœurs chaleureux|Warme Herzen|Hati yang Hangat|Тёплые сердца|Corações quentes|Corazones cálidos
achievement_name_collect_scyphozoa_count|漂流之光|漂流之光|Lumières dérivantes|Treibende Lichter|Cahaya Melayang|Плывущие огни|Luzes à deriva|Luces a la deriva
achievement_name_own_vitality|深海储备|深海儲備|Réserves profondes|Tiefe Reserven|Cadangan Dalam|Глубокие запасы|Reservas profundas|Reservas profundas
achievement_name_see_ad_count|好奇的观众|好奇的觀眾|Spectateur curieux|Neugieriger Zuschauer|Penonton Penasaran|Любопытный зритель|Espectador curioso|Espectador curioso
achievement_name_see_photo_count|摄影师|攝影師|Photographe|Fotograf|Fotografer|Фотограф|Fotógrafo|Fotógrafo
achievement_name_share_photo_count|讲故事的人|說故事的人|Conteur|Geschichtenerzähler|Pendongeng|Рассказчик|Contador de histórias|Cuentacuentos
achievement_name_stone_level|守石人|守石人|Gardien de la pierre|Steinhüter|Penjaga Batu|Хранитель камня|Guardião da pedra|Guardián de la piedra
achievement_name_sum_coral_level|珊瑚礁建造者|珊瑚礁建造者|Bâtisseur de récif|Riffbauer|Pembangun Terumbu|Строитель рифа|Construtor de recifes|Constructor de arrecifes
achievement_name_tap_count|轻柔点击|輕柔點擊|Doux toucher|Sanfte Berührung|Ketukan Lembut|Нежные касания|Toques suaves|Toques suaves
achievement_name_tap_fish_count|爱心捕手|愛心捕手|Attrape-cœurs|Herzfänger|Penangkap Hati|Ловец сердец|Caçador de corações|Cazacorazones
achievement_name_use_booster_0_time|节俭洋流|節儉洋流|Courant économe|Sparsame Strömung|Arus Hemat|Бережливое течение|Corrente econômica|Corriente ahorradora
achievement_name_use_booster_1_time|温暖海域|溫暖海域|Eaux chaudes|Warme Gewässer|Perairan Hangat|Тёплые воды|Águas quentes|Aguas cálidas
achievement_name_use_skill_count|唤潮者|喚潮者|Appel des marées|Gezeitenrufer|Pemanggil Pasang|Зовущий прилив|Chamador de marés|Invocador de mareas
ad_no_more_desc|请稍后再试。|請稍後再試。|Veuillez réessayer un peu plus tard.|Bitte versuche es etwas später noch einmal.|Silakan coba lagi nanti.|Попробуйте чуть позже.|Tente novamente mais tarde.|Vuelve a intentarlo un poco más tarde.
ad_no_more_title|暂时没有视频|暫時沒有影片|Pas de vidéo pour l'instant|Gerade kein Video|Belum ada video|Сейчас нет видео|Nenhum vídeo agora|No hay vídeos ahora
adfree_pearl_desc|观看短视频,获得 5 颗珍珠。|觀看短片,獲得 5 顆珍珠。|Regardez une courte vidéo pour 5 perles.|Sieh dir ein kurzes Video an und erhalte 5 Perlen.|Tonton video singkat untuk 5 Mutiara.|Посмотрите короткое видео и получите 5 жемчужин.|Assista a um vídeo curto e ganhe 5 pérolas.|Mira un vídeo corto y gana 5 perlas.
adfree_pearl_name|采珠人|採珠人|Pêcheur de perles|Perlentaucher|Penyelam Mutiara|Ловец жемчуга|Mergulhador de pérolas|Buzo de perlas
adfree_vitality_desc|观看短视频,获得 5 分钟的珊瑚收入。|觀看短片,獲得 5 分鐘的珊瑚收入。|Regardez une courte vidéo pour 5 minutes de revenus des coraux.|Sieh dir ein kurzes Video an und erhalte 5 Minuten Korallenertrag.|Tonton video singkat untuk 5 menit pendapatan karang.|Посмотрите короткое видео и получите доход кораллов за 5 минут.|Assista a um vídeo curto e ganhe 5 minutos de renda dos corais.|Mira un vídeo corto y gana 5 minutos de ingresos de coral.
adfree_vitality_name|海风|海風|Brise marine|Meeresbrise|Angin Laut|Морской бриз|Brisa do mar|Brisa marina
artifact_lamp_desc|所有活力收入 x{0}%。|所有活力收入 x{0}%。|Tous les revenus de vitalité x{0} %.|Alle Lebenskraft-Erträge x{0} %.|Semua pendapatan vitalitas x{0}%.|Весь доход жизненной силы x{0}%.|Toda a renda de vitalidade x{0}%.|Todos los ingresos de vitalidad x{0}%.
artifact_lamp_name|琥珀灯|琥珀燈|Lampe d'ambre|Bernsteinlampe|Lampu Ambar|Янтарная лампа|Lâmpada de âmbar|Lámpara de ámbar
artifact_lamp_unlock|石头达到 500 级。|石頭達到 500 級。|Amenez la pierre au niveau 500.|Erreiche Steinstufe 500.|Capai level batu 500.|Достигните 500-го уровня камня.|Alcance o nível 500 da pedra.|Alcanza el nivel 500 de la piedra.
artifact_shell_desc|每分钟自动点击石头 {0} 次。|每分鐘自動點擊石頭 {0} 次。|Touche la pierre {0} fois par minute tout seul.|Tippt von selbst {0}-mal pro Minute auf den Stein.|Mengetuk batu {0} kali per menit dengan sendirinya.|Сам касается камня {0} раз в минуту.|Toca a pedra {0} vezes por minuto sozinho.|Toca la piedra {0} veces por minuto por sí solo.
artifact_shell_name|贝壳风铃|貝殼風鈴|Carillon de coquillages|Muschelspiel|Lonceng Kerang|Ракушечный колокольчик|Sino de conchas|Campanilla de conchas
artifact_shell_unlock|石头达到 100 级。|石頭達到 100 級。|Amenez la pierre au niveau 100.|Erreiche Steinstufe 100.|Capai level batu 100.|Достигните 100-го уровня камня.|Alcance o nível 100 da pedra.|Alcanza el nivel 100 de la piedra.
artifact_tower_desc|冷却时间缩短 {0}%。|冷卻時間縮短 {0}%。|Temps de recharge réduits de {0} %.|Abklingzeiten {0} % kürzer.|Waktu jeda {0}% lebih singkat.|Перезарядка короче на {0}%.|Recargas {0}% mais curtas.|Tiempos de recarga un {0}% más cortos.
artifact_tower_name|潮汐之塔|潮汐之塔|Tour des marées|Gezeitenturm|Menara Pasang|Башня приливов|Torre das marés|Torre de las mareas
artifact_tower_unlock|石头达到 1200 级。|石頭達到 1200 級。|Amenez la pierre au niveau 1200.|Erreiche Steinstufe 1200.|Capai level batu 1200.|Достигните 1200-го уровня камня.|Alcance o nível 1200 da pedra.|Alcanza el nivel 1200 de la piedra.
artifact_unlock|一件神器苏醒了|一件神器甦醒了|Un artefact s'éveille|Ein Artefakt erwacht|Sebuah artefak terbangun|Артефакт пробуждается|Um artefato desperta|Un artefacto despierta
attendance_continuity_item|潮汐的礼物|潮汐的禮物|Un cadeau de la marée|Ein Geschenk der Gezeiten|Hadiah dari pasang|Дар прилива|Um presente da maré|Un regalo de la marea|물결의 선물|潮からの贈り物
attendance_continuity_pearl|{0} 颗珍珠|{0} 顆珍珠|{0} perles|{0} Perlen|{0} Mutiara|{0} жемчужин|{0} pérolas|{0} perlas
attendance_initial_desc_1|第 1 天:新朋友来了。|第 1 天:新朋友來了。|Jour 1 : un nouvel ami arrive.|Tag 1: Ein neuer Freund kommt.|Hari 1: teman baru datang.|День 1: приходит новый друг.|Dia 1: um novo amigo chega.|Día 1: llega un nuevo amigo.|1일차: 새 친구가 와요.|1日目:新しい仲間がやってきます。
attendance_initial_desc_2|第 2 天:新朋友来了。|第 2 天:新朋友來了。|Jour 2 : un nouvel ami arrive.|Tag 2: Ein neuer Freund kommt.|Hari 2: teman baru datang.|День 2: приходит новый друг.|Dia 2: um novo amigo chega.|Día 2: llega un nuevo amigo.|2일차: 새 친구가 와요.|2日目:新しい仲間がやってきます。
attendance_initial_desc_3|第 3 天:新朋友来了。|第 3 天:新朋友來了。|Jour 3 : un nouvel ami arrive.|Tag 3: Ein neuer Freund kommt.|Hari 3: teman baru datang.|День 3: приходит новый друг.|Dia 3: um novo amigo chega.|Día 3: llega un nuevo amigo.|3일차: 새 친구가 와요.|3日目:新しい仲間がやってきます。
attendance_initial_desc_4|第 4 天:新朋友来了。|第 4 天:新朋友來了。|Jour 4 : un nouvel ami arrive.|Tag 4: Ein neuer Freund kommt.|Hari 4: teman baru datang.|День 4: приходит новый друг.|Dia 4: um novo amigo chega.|Día 4: llega un nuevo amigo.|4일차: 새 친구가 와요.|4日目:新しい仲間がやってきます。
attendance_initial_desc_5|第 5 天:新朋友来了。|第 5 天:新朋友來了。|Jour 5 : un nouvel ami arrive.|Tag 5: Ein neuer Freund kommt.|Hari 5: teman baru datang.|День 5: приходит новый друг.|Dia 5: um novo amigo chega.|Día 5: llega un nuevo amigo.|5일차: 새 친구가 와요.|5日目:新しい仲間がやってきます。
attendance_initial_desc_6|第 6 天:新朋友来了。|第 6 天:新朋友來了。|Jour 6 : un nouvel ami arrive.|Tag 6: Ein neuer Freund kommt.|Hari 6: teman baru datang.|День 6: приходит новый друг.|Dia 6: um novo amigo chega.|Día 6: llega un nuevo amigo.|6일차: 새 친구가 와요.|6日目:新しい仲間がやってきます。
attendance_initial_desc_7|第 7 天:新朋友来了。|第 7 天:新朋友來了。|Jour 7 : un nouvel ami arrive.|Tag 7: Ein neuer Freund kommt.|Hari 7: teman baru datang.|День 7: приходит новый друг.|Dia 7: um novo amigo chega.|Día 7: llega un nuevo amigo.|7일차: 새 친구가 와요.|7日目:新しい仲間がやってきます。
booster_current_desc|{1} 小时内新朋友价格为 {0}%。|{1} 小時內新朋友價格為 {0}%。|Les nouveaux amis coûtent {0} % pendant {1} heures.|Neue Freunde kosten {1} Stunden lang {0} %.|Teman baru berharga {0}% selama {1} jam.|Новые друзья стоят {0}% в течение {1} ч.|Novos amigos custam {0}% por {1} horas.|Los nuevos amigos cuestan un {0}% durante {1} horas.
booster_current_name|温柔洋流|溫柔洋流|Courant paisible|Sanfte Strömung|Arus Lembut|Мягкое течение|Corrente suave|Corriente suave
booster_greattide_desc|{1} 小时内活力收入 x{0}。|{1} 小時內活力收入 x{0}。|Revenus de vitalité x{0} pendant {1} heures.|Lebenskraft-Ertrag x{0} für {1} Stunden.|Pendapatan vitalitas x{0} selama {1} jam.|Доход жизненной силы x{0} на {1} ч.|Renda de vitalidade x{0} por {1} horas.|Ingresos de vitalidad x{0} durante {1} horas.
booster_greattide_name|大潮|大潮|Grande marée|Springflut|Pasang Besar|Большой прилив|Grande maré|Gran marea
booster_swirl_desc|{1} 小时内滑过石头即可点击。|{1} 小時內滑過石頭即可點擊。|Balayez la pierre pour la toucher, pendant {1} heures.|Wische {1} Stunden lang über den Stein, um zu tippen.|Usap batu untuk mengetuknya, selama {1} jam.|Проводите по камню, чтобы касаться его, {1} ч.|Deslize pela pedra para tocá-la, por {1} horas.|Desliza sobre la piedra para tocarla, durante {1} horas.
booster_swirl_name|雪之漩涡|雪之漩渦|Tourbillon de neige|Schneewirbel|Pusaran Salju|Снежный вихрь|Redemoinho de neve|Remolino de nieve
booster_tide_desc|{1} 小时内活力收入 x{0}。|{1} 小時內活力收入 x{0}。|Revenus de vitalité x{0} pendant {1} heures.|Lebenskraft-Ertrag x{0} für {1} Stunden.|Pendapatan vitalitas x{0} selama {1} jam.|Доход жизненной силы x{0} на {1} ч.|Renda de vitalidade x{0} por {1} horas.|Ingresos de vitalidad x{0} durante {1} horas.
booster_tide_name|暖潮|暖潮|Marée tiède|Warme Flut|Pasang Hangat|Тёплый прилив|Maré morna|Marea cálida
btn_done|完成|完成|Terminé|Fertig|Selesai|Готово|Concluído|Hecho
btn_get|领取|領取|Récupérer|Abholen|Ambil|Получить|Pegar|Recoger
btn_get_multiple|领取 x{0}|領取 x{0}|Récupérer x{0}|x{0} abholen|Ambil x{0}|Получить x{0}|Pegar x{0}|Recoger x{0}
btn_lock|未解锁|未解鎖|Verrouillé|Gesperrt|Terkunci|Закрыто|Bloqueado|Bloqueado
btn_termsagree_all|全部同意|全部同意|Tout accepter|Allem zustimmen|Setujui semua|Принять всё|Aceitar tudo|Aceptar todo
btn_termsagree_checked|同意|同意|J'accepte|Zustimmen|Setuju|Принять|Aceitar|Aceptar
btn_termsagree_view|查看|查看|Voir|Ansehen|Lihat|Открыть|Ver|Ver
bubble_touchlog|爱心:{0}|愛心:{0}|Cœur : {0}|Herz: {0}|Hati: {0}|Сердце: {0}|Coração: {0}|Corazón: {0}
cell_skill_name_lock|{0}|{0}|{0}|{0}|{0}|{0}|{0}|{0}
cell_skill_name_unlock|Lv.{0} {1}|Lv.{0} {1}|Niv. {0} {1}|Lv. {0} {1}|Lv.{0} {1}|Ур. {0} {1}|Nv. {0} {1}|Nv. {0} {1}
change_hiddenfish|更换隐藏朋友|更換隱藏朋友|Changer d'ami caché|Versteckten Freund wechseln|Ganti teman tersembunyi|Сменить скрытого друга|Trocar o amigo oculto|Cambiar el amigo oculto
common_button_Lvup|升级|升級|Niveau +|Aufwerten|Naik level|Улучшить|Subir nível|Subir nivel
common_button_create|购买|購買|Acheter|Kaufen|Beli|Купить|Comprar|Comprar
common_button_unlocked|解锁|解鎖|Débloquer|Freischalten|Buka|Открыть|Desbloquear|Desbloquear
common_creation_friend|新朋友!|新朋友!|Un nouvel ami !|Ein neuer Freund!|Teman baru!|Новый друг!|Um novo amigo!|¡Un nuevo amigo!
"""
TABLE += """
coral_explain_brain_coral|生长缓慢又耐心,随潮水轻轻哼唱。|生長緩慢又耐心,隨潮水輕輕哼唱。|Lent et patient, il fredonne avec la marée.|Langsam und geduldig summt sie mit der Flut.|Tumbuh perlahan dan sabar, ia bersenandung bersama pasang.|Растёт медленно и терпеливо, напевая с приливом.|Cresce devagar e com paciência, cantarolando com a maré.|Crece lento y paciente, tarareando con la marea.|천천히 자라는 참을성 많은 산호, 물결 따라 콧노래를 불러요.|ゆっくり育つがまん強いサンゴ。潮にあわせて鼻歌をうたいます。
coral_explain_bubble_coral|圆圆的泡泡,在黄昏时发光。|圓圓的泡泡,在黃昏時發光。|Des bulles rondes qui brillent au crépuscule.|Runde Blasen, die in der Dämmerung leuchten.|Gelembung bulat yang berpendar saat senja.|Круглые пузырьки, что светятся в сумерках.|Bolhas redondas que brilham ao entardecer.|Burbujas redondas que brillan al atardecer.|해 질 녘에 빛나는 동그란 거품.|夕暮れに光るまんまるの泡。
coral_explain_crown_coral|珊瑚礁之冠,与冰一样古老。|珊瑚礁之冠,與冰一樣古老。|La couronne du récif, vieille comme la glace.|Die Krone des Riffs, so alt wie das Eis.|Mahkota terumbu, setua es.|Корона рифа, древняя, как лёд.|A coroa do recife, antiga como o gelo.|La corona del arrecife, antigua como el hielo.|얼음만큼 오래된 산호초의 왕관.|氷と同じくらい古い、サンゴ礁の王冠。
coral_explain_elkhorn_coral|宽阔的枝杈,挡住了海浪。|寬闊的枝椏,擋住了海浪。|De larges branches qui brisent les vagues.|Breite Äste, die die Wellen brechen.|Cabang lebar yang memecah ombak.|Широкие ветви, что разбивают волны.|Galhos largos que quebram as ondas.|Ramas anchas que rompen las olas.|파도를 막아 주는 넓은 가지.|波をくだく広い枝。
coral_explain_glass_sponge|深海编织的玻璃网格。|深海編織的玻璃網格。|Une dentelle de verre tissée par les abysses.|Ein Gitter aus Glas, gesponnen von der Tiefe.|Anyaman kaca yang dipintal laut dalam.|Стеклянное кружево, сплетённое глубиной.|Uma treliça de vidro tecida pelas profundezas.|Un enrejado de cristal tejido por las profundidades.|깊은 바다가 짜낸 유리 그물.|深海が編んだガラスの格子。
coral_explain_lantern_coral|为迷路的泳者照亮前路。|為迷路的泳者照亮前路。|Il éclaire le chemin des nageurs égarés.|Sie leuchtet verirrten Schwimmern den Weg.|Ia menerangi jalan para perenang yang tersesat.|Он освещает путь заблудившимся пловцам.|Ilumina o caminho dos nadadores perdidos.|Ilumina el camino de los nadadores perdidos.|길 잃은 헤엄꾼의 길을 밝혀 줘요.|迷子のスイマーの道を照らします。
coral_explain_lettuce_coral|有生命的石头长出的褶皱叶片。|有生命的石頭長出的皺褶葉片。|Des feuilles froissées de pierre vivante.|Gekräuselte Blätter aus lebendem Stein.|Daun berkerut dari batu hidup.|Кудрявые листья живого камня.|Folhas franzidas de pedra viva.|Hojas rizadas de piedra viva.|살아 있는 돌의 주름진 잎.|生きた石のちぢれた葉。
coral_explain_moon_coral|苍白如月光,在黑暗中闪耀。|蒼白如月光,在黑暗中閃耀。|Pâle comme la lune, il brille dans le noir.|Bleich wie Mondlicht leuchtet sie im Dunkeln.|Pucat bak cahaya bulan, ia bersinar dalam gelap.|Бледный, как лунный свет, он сияет во тьме.|Pálido como o luar, brilha no escuro.|Pálido como la luz de luna, brilla en la oscuridad.|달빛처럼 창백하게 어둠 속에서 빛나요.|月明かりのように白く、暗やみで光ります。
coral_explain_mushroom_coral|一顶宽大的伞盖,为沙地遮挡。|一頂寬大的傘蓋,為沙地遮擋。|Un large chapeau qui abrite le sable.|Ein breiter Hut, der den Sand beschirmt.|Satu tudung lebar yang menaungi pasir.|Широкая шляпка, укрывающая песок.|Um único chapéu largo que abriga a areia.|Un sombrero ancho que da sombra a la arena.|모래를 덮어 주는 넓은 갓 하나.|砂をおおう大きなかさがひとつ。
coral_explain_pillar_coral|高高的柱子,接住洒落的光。|高高的柱子,接住灑落的光。|De hautes colonnes qui captent la lumière.|Hohe Säulen, die das fallende Licht einfangen.|Tiang tinggi yang menangkap cahaya jatuh.|Высокие колонны, ловящие падающий свет.|Colunas altas que captam a luz que cai.|Columnas altas que atrapan la luz que cae.|쏟아지는 빛을 받는 높은 기둥.|降りそそぐ光を受けとめる高い柱。
coral_explain_plate_coral|层层宽盘,像一道安静的阶梯。|層層寬盤,像一道安靜的階梯。|De larges plateaux empilés comme un escalier tranquille.|Breite Platten, gestapelt wie eine stille Treppe.|Lempeng lebar bertumpuk bak tangga yang sunyi.|Широкие пластины, сложенные тихой лестницей.|Placas largas empilhadas como uma escada silenciosa.|Placas anchas apiladas como una escalera tranquila.|조용한 계단처럼 쌓인 넓은 접시.|静かな階段のように重なる広いお皿。
coral_explain_sea_fan|柔软的扇子,随每道洋流摇曳。|柔軟的扇子,隨每道洋流搖曳。|Un éventail souple qui ondule à chaque courant.|Ein weicher Fächer, der sich in jeder Strömung wiegt.|Kipas lembut yang bergoyang di setiap arus.|Мягкий веер, колышущийся в каждом течении.|Um leque macio que balança com cada corrente.|Un abanico suave que se mece con cada corriente.|해류마다 살랑이는 부드러운 부채.|海流のたびにゆれる、やわらかな扇。
coral_explain_staghorn|枝如鹿角,是小鱼的家。|枝如鹿角,是小魚的家。|Des branches comme des bois de cerf, abri des petits poissons.|Äste wie Geweihe, Heimat winziger Fische.|Cabang bak tanduk rusa, rumah bagi ikan kecil.|Ветви, как оленьи рога, — дом для мальков.|Galhos como chifres, lar de peixinhos.|Ramas como astas, hogar de peces diminutos.|사슴뿔 같은 가지, 작은 물고기들의 집.|シカの角のような枝は、小魚たちのすみか。
coral_explain_star_coral|每个水螅体都是一颗小星星。|每個水螅體都是一顆小星星。|Chaque polype est une petite étoile.|Jeder Polyp ist ein kleiner Stern für sich.|Setiap polip adalah bintang kecil.|Каждый полип — маленькая звезда.|Cada pólipo é uma pequena estrela.|Cada pólipo es una pequeña estrella.|폴립 하나하나가 작은 별이에요.|ポリプのひとつひとつが小さな星。
coral_explain_tube_coral|明亮的管子张开,啜饮洋流。|明亮的管子張開,啜飲洋流。|Des tubes vifs qui s'ouvrent pour boire le courant.|Leuchtende Röhren, die sich öffnen, um die Strömung zu trinken.|Tabung cerah yang terbuka untuk meminum arus.|Яркие трубочки раскрываются, чтобы пить течение.|Tubos vivos que se abrem para beber a corrente.|Tubos brillantes que se abren para beber la corriente.|해류를 마시려고 입을 여는 밝은 관.|海流を飲もうと口をひらく明るい管。
coral_name_brain_coral|脑珊瑚|腦珊瑚|Corail cerveau|Hirnkoralle|Karang Otak|Мозговик|Coral-cérebro|Coral cerebro
coral_name_bubble_coral|泡泡珊瑚|泡泡珊瑚|Corail bulle|Blasenkoralle|Karang Gelembung|Пузырчатый коралл|Coral-bolha|Coral burbuja
coral_name_crown_coral|皇冠珊瑚|皇冠珊瑚|Corail couronne|Kronenkoralle|Karang Mahkota|Коралл-корона|Coral-coroa|Coral corona
coral_name_elkhorn_coral|麋角珊瑚|麋角珊瑚|Corail corne d'élan|Elchgeweihkoralle|Karang Tanduk Rusa Besar|Лосерогий коралл|Coral-chifre-de-alce|Coral cuerno de alce
coral_name_glass_sponge|玻璃海绵|玻璃海綿|Éponge de verre|Glasschwamm|Spons Kaca|Стеклянная губка|Esponja-de-vidro|Esponja de cristal
coral_name_lantern_coral|灯笼珊瑚|燈籠珊瑚|Corail lanterne|Laternenkoralle|Karang Lentera|Коралл-фонарь|Coral-lanterna|Coral linterna
coral_name_lettuce_coral|生菜珊瑚|生菜珊瑚|Corail laitue|Salatkoralle|Karang Selada|Коралл-салат|Coral-alface|Coral lechuga
coral_name_moon_coral|月亮珊瑚|月亮珊瑚|Corail lune|Mondkoralle|Karang Bulan|Лунный коралл|Coral-lua|Coral luna
coral_name_mushroom_coral|蘑菇珊瑚|蘑菇珊瑚|Corail champignon|Pilzkoralle|Karang Jamur|Грибовидный коралл|Coral-cogumelo|Coral hongo
coral_name_pillar_coral|柱状珊瑚|柱狀珊瑚|Corail pilier|Säulenkoralle|Karang Tiang|Столбчатый коралл|Coral-pilar|Coral pilar
coral_name_plate_coral|盘状珊瑚|盤狀珊瑚|Corail plateau|Tellerkoralle|Karang Lempeng|Пластинчатый коралл|Coral-prato|Coral plato
coral_name_sea_fan|海扇|海扇|Gorgone|Seefächer|Kipas Laut|Морской веер|Leque-do-mar|Abanico de mar
coral_name_staghorn|鹿角珊瑚|鹿角珊瑚|Corail corne de cerf|Hirschgeweihkoralle|Karang Tanduk Rusa|Оленерогий коралл|Coral-chifre-de-veado|Coral cuerno de ciervo
coral_name_star_coral|星珊瑚|星珊瑚|Corail étoile|Sternkoralle|Karang Bintang|Звёздчатый коралл|Coral-estrela|Coral estrella
coral_name_tube_coral|管珊瑚|管珊瑚|Corail tube|Röhrenkoralle|Karang Tabung|Трубчатый коралл|Coral-tubo|Coral tubo
coral_unlock_criteria1|石头等级 {0}({1}/{0})|石頭等級 {0}({1}/{0})|Pierre niveau {0} ({1}/{0})|Steinstufe {0} ({1}/{0})|Level batu {0} ({1}/{0})|Камень, уровень {0} ({1}/{0})|Pedra nível {0} ({1}/{0})|Piedra nivel {0} ({1}/{0})
coral_unlock_criteria2|拥有 {0} 位朋友({1}/{0})|擁有 {0} 位朋友({1}/{0})|Avoir {0} amis ({1}/{0})|{0} Freunde haben ({1}/{0})|Miliki {0} teman ({1}/{0})|Друзей: {0} ({1}/{0})|Tenha {0} amigos ({1}/{0})|Ten {0} amigos ({1}/{0})
coraldye_explain_1|潮水最初造就的珊瑚礁。|潮水最初造就的珊瑚礁。|Le récif tel que la marée l'a façonné.|Das Riff, wie die Flut es einst schuf.|Terumbu seperti pertama kali dibuat pasang.|Риф таким, каким его впервые создал прилив.|O recife como a maré o fez primeiro.|El arrecife tal como lo hizo la marea.|물결이 처음 만든 그대로의 산호초.|潮がはじめてつくったままのサンゴ礁。
coraldye_explain_2|缓缓落日的温暖色彩。|緩緩落日的溫暖色彩。|Les couleurs chaudes d'un lent coucher de soleil.|Warme Farben eines langsamen Sonnenuntergangs.|Warna hangat matahari terbenam yang perlahan.|Тёплые краски медленного заката.|Cores quentes de um pôr do sol lento.|Colores cálidos de un atardecer lento.|천천히 지는 노을의 따뜻한 색.|ゆっくり沈む夕日のあたたかな色。
coraldye_name_1|经典珊瑚礁|經典珊瑚礁|Récif classique|Klassisches Riff|Terumbu Klasik|Классический риф|Recife clássico|Arrecife clásico|클래식 산호초|クラシックなサンゴ礁
coraldye_name_2|黄昏珊瑚礁|黃昏珊瑚礁|Récif du crépuscule|Abendriff|Terumbu Senja|Закатный риф|Recife do crepúsculo|Arrecife del ocaso|노을 산호초|たそがれのサンゴ礁
fish_class_actinopterygii|鱼类|魚類|Poissons|Fische|Ikan|Рыбы|Peixes|Peces
fish_class_bird|鸟类|鳥類|Oiseaux|Vögel|Burung|Птицы|Aves|Aves
fish_class_cephalopoda|头足类|頭足類|Céphalopodes|Kopffüßer|Cephalopoda|Головоногие|Cefalópodes|Cefalópodos
fish_class_chondrichthyes|鲨鱼|鯊魚|Requins|Haie|Hiu|Акулы|Tubarões|Tiburones
fish_class_mammal|哺乳动物|哺乳動物|Mammifères|Säugetiere|Mamalia|Млекопитающие|Mamíferos|Mamíferos
fish_class_none|全部|全部|Tous|Alle|Semua|Все|Todos|Todos
fish_class_scyphozoa|水母|水母|Méduses|Quallen|Ubur-ubur|Медузы|Águas-vivas|Medusas
fish_condition_belonged|随特别礼包而来|隨特別禮包而來|Vient avec une offre spéciale|Kommt mit einem Sonderangebot|Datang bersama penawaran khusus|Приходит со специальным предложением|Vem com uma oferta especial|Llega con una oferta especial
fish_family_accipitridae|鹰|鷹|Aigles|Adler|Elang|Орлы|Águias|Águilas
fish_family_alcidae|海鹦|海鸚|Macareux|Papageitaucher|Puffin|Тупики|Papagaios-do-mar|Frailecillos
fish_family_anarhichadidae|狼鱼|狼魚|Loups de mer|Seewölfe|Ikan Serigala|Зубатки|Peixes-lobo|Peces lobo
fish_family_anatidae|鸭子|鴨子|Canards|Enten|Bebek|Утки|Patos|Patos
fish_family_architeuthidae|大王乌贼|大王烏賊|Calmars géants|Riesenkalmare|Cumi Raksasa|Гигантские кальмары|Lulas-gigantes|Calamares gigantes
fish_family_balaenidae|露脊鲸|露脊鯨|Baleines franches|Glattwale|Paus Sikat|Гладкие киты|Baleias-francas|Ballenas francas
fish_family_beaked_whale|喙鲸|喙鯨|Baleines à bec|Schnabelwale|Paus Berparuh|Клюворылы|Baleias-bicudas|Zifios
fish_family_bear|熊|熊|Ours|Bären|Beruang|Медведи|Ursos|Osos
fish_family_channichthyidae|冰鱼|冰魚|Poissons des glaces|Eisfische|Ikan Es|Белокровки|Peixes-do-gelo|Peces de hielo
fish_family_cormorant|鸬鹚|鸕鶿|Cormorans|Kormorane|Kormoran|Бакланы|Corvos-marinhos|Cormoranes
fish_family_cow|牛|牛|Bœufs|Ochsen|Lembu|Быки|Bois|Bueyes
fish_family_cricetidae|田鼠|田鼠|Campagnols|Wühlmäuse|Tikus Ladang|Полёвки|Ratazanas|Topillos
fish_family_deer|鹿|鹿|Cerfs|Hirsche|Rusa|Олени|Cervos|Ciervos
fish_family_diomedeidae|信天翁|信天翁|Albatros|Albatrosse|Albatros|Альбатросы|Albatrozes|Albatros
fish_family_dog|猎犬|獵犬|Chiens|Hunde|Anjing|Собаки|Cães|Perros
fish_family_gadidae|鳕鱼|鱈魚|Morues|Dorsche|Ikan Kod|Тресковые|Bacalhaus|Bacalaos
fish_family_individual|独特的朋友|獨特的朋友|Amis uniques|Einzigartige Freunde|Teman Istimewa|Особые друзья|Amigos únicos|Amigos únicos
fish_family_lamnidae|灰鲭鲨|灰鯖鯊|Requins-taupes|Makohaie|Hiu Mako|Сельдевые акулы|Tubarões-mako|Marrajos
fish_family_lanternfish|灯笼鱼|燈籠魚|Poissons-lanternes|Laternenfische|Ikan Lentera|Светящиеся анчоусы|Peixes-lanterna|Peces linterna
fish_family_laridae|海鸥|海鷗|Goélands|Möwen|Camar|Чайки|Gaivotas|Gaviotas
fish_family_monodontidae|独角鲸|獨角鯨|Narvals|Narwale|Narwhal|Нарвалы|Narvais|Narvales
fish_family_mustelid|水獭|水獺|Loutres|Otter|Berang-berang|Выдры|Lontras|Nutrias
fish_family_nototheniidae|齿鱼|齒魚|Légines|Zahnfische|Ikan Gigi|Клыкачи|Merluzas-negras|Austromerluzas
fish_family_oceanic_dolphin|海豚|海豚|Dauphins|Delfine|Lumba-lumba|Дельфины|Golfinhos|Delfines
fish_family_odobenidae|海象|海象|Morses|Walrosse|Walrus|Моржи|Morsas|Morsas
fish_family_penguin|企鹅|企鵝|Manchots|Pinguine|Penguin|Пингвины|Pinguins|Pingüinos
fish_family_phasianidae|松鸡|松雞|Tétras|Raufußhühner|Belibis Hutan|Тетерева|Tetrazes|Urogallos
fish_family_physeteroidea|抹香鲸|抹香鯨|Cachalots|Pottwale|Paus Sperma|Кашалоты|Cachalotes|Cachalotes
fish_family_porpoise|鼠海豚|鼠海豚|Marsouins|Schweinswale|Pesut|Морские свиньи|Botos|Marsopas
fish_family_prawn|虾|蝦|Crevettes|Garnelen|Udang|Креветки|Camarões|Gambas
fish_family_procellariidae|海燕|海燕|Pétrels|Sturmvögel|Petrel|Буревестники|Petréis|Petreles
fish_family_rabbit|野兔|野兔|Lièvres|Hasen|Kelinci|Зайцы|Lebres|Liebres
fish_family_requiem_shark|礁鲨|礁鯊|Requins de récif|Riffhaie|Hiu Karang|Рифовые акулы|Tubarões-de-recife|Tiburones de arrecife
fish_family_rorqual|须鲸|鬚鯨|Rorquals|Furchenwale|Paus Rorqual|Полосатики|Rorquais|Rorcuales
fish_family_salmonidae|鲑鱼|鮭魚|Saumons|Lachse|Salmon|Лососи|Salmões|Salmones
fish_family_scombridae|鲭鱼|鯖魚|Maquereaux|Makrelen|Makarel|Скумбрии|Cavalas|Caballas
fish_family_seal|海豹|海豹|Phoques|Robben|Anjing Laut|Тюлени|Focas|Focas
fish_family_somniosidae|睡鲨|睡鯊|Requins dormeurs|Schlafhaie|Hiu Tidur|Полярные акулы|Tubarões-dorminhocos|Tiburones dormilones
fish_family_squalidae|角鲨|角鯊|Aiguillats|Dornhaie|Hiu Botol|Колючие акулы|Cações|Mielgas
fish_family_stercorariidae|贼鸥|賊鷗|Labbes|Raubmöwen|Skua|Поморники|Mandriões|Págalos
fish_family_true_owl|猫头鹰|貓頭鷹|Hiboux|Eulen|Burung Hantu|Совы|Corujas|Búhos
fish_family_ulmaridae|海月水母|海月水母|Méduses lunes|Ohrenquallen|Ubur-ubur Bulan|Аурелии|Águas-vivas-da-lua|Medusas luna
fish_grade_common|普通|普通|Commun|Gewöhnlich|Biasa|Обычный|Comum|Común
fish_grade_rare|稀有|稀有|Rare|Selten|Langka|Редкий|Raro|Raro
fish_grade_uncommon|少见|少見|Peu commun|Ungewöhnlich|Tidak Biasa|Необычный|Incomum|Poco común
fish_grade_unique|独一无二|獨一無二|Unique|Einzigartig|Unik|Уникальный|Único|Único
fish_move_land|在陆地行走|在陸地行走|Marche sur terre|Läuft an Land|Berjalan di darat|Ходит по суше|Anda em terra|Camina por tierra
fish_move_land_fly|行走和飞翔|行走和飛翔|Marche et vole|Läuft und fliegt|Berjalan dan terbang|Ходит и летает|Anda e voa|Camina y vuela
fish_move_land_fly_surface|行走、飞翔和漂浮|行走、飛翔和漂浮|Marche, vole et flotte|Läuft, fliegt und schwimmt obenauf|Berjalan, terbang, dan mengapung|Ходит, летает и плавает|Anda, voa e flutua|Camina, vuela y flota
fish_move_land_ocean|行走和潜水|行走和潛水|Marche et plonge|Läuft und taucht|Berjalan dan menyelam|Ходит и ныряет|Anda e mergulha|Camina y bucea
fish_move_land_surface|行走和划水|行走和划水|Marche et pagaie|Läuft und paddelt|Berjalan dan mendayung|Ходит и плавает у поверхности|Anda e nada na superfície|Camina y chapotea
fish_move_ocean|在海中游泳|在海中游泳|Nage dans la mer|Schwimmt im Meer|Berenang di laut|Плавает в море|Nada no mar|Nada en el mar
fish_move_ocean_surface|游泳和跃起|游泳和躍起|Nage et bondit|Schwimmt und springt|Berenang dan melompat|Плавает и прыгает|Nada e salta|Nada y salta
"""
TABLE += """
fish_name_abyss_squid|深渊乌贼|深淵烏賊|Calmar des abysses|Abgrundkalmar|Cumi Jurang|Кальмар бездны|Lula do abismo|Calamar del abismo
fish_name_amber_salmon|琥珀鲑鱼|琥珀鮭魚|Saumon ambré|Bernsteinlachs|Salmon Ambar|Янтарный лосось|Salmão âmbar|Salmón ámbar
fish_name_antler_deer|大角鹿|大角鹿|Cerf aux grands bois|Geweihhirsch|Rusa Bertanduk|Рогатый олень|Cervo galhudo|Ciervo astado
fish_name_arch_whale|拱背鲸|拱背鯨|Baleine arquée|Bogenwal|Paus Lengkung|Дугогорбый кит|Baleia-arco|Ballena arqueada
fish_name_aurora_jelly|极光水母|極光水母|Méduse aurore|Polarlichtqualle|Ubur-ubur Aurora|Медуза-аврора|Água-viva aurora|Medusa aurora
fish_name_bell_puffin|铃铛海鹦|鈴鐺海鸚|Macareux clochette|Glöckchen-Papageitaucher|Puffin Lonceng|Тупик-колокольчик|Papagaio-do-mar sino|Frailecillo campanilla
fish_name_captain_penguin|船长企鹅|船長企鵝|Manchot capitaine|Kapitänspinguin|Penguin Kapten|Пингвин-капитан|Pinguim capitão|Pingüino capitán
fish_name_cliff_eagle|悬崖鹰|懸崖鷹|Aigle des falaises|Klippenadler|Elang Tebing|Скальный орёл|Águia do penhasco|Águila del acantilado
fish_name_cotton_hare|棉花野兔|棉花野兔|Lièvre coton|Baumwollhase|Kelinci Kapas|Хлопковый заяц|Lebre de algodão|Liebre de algodón
fish_name_crescent_beluga|新月白鲸|新月白鯨|Béluga croissant|Sichel-Beluga|Beluga Sabit|Белуха-полумесяц|Beluga crescente|Beluga creciente
fish_name_dawn_salmon|黎明鲑鱼|黎明鮭魚|Saumon de l'aube|Morgenrotlachs|Salmon Fajar|Рассветный лосось|Salmão da aurora|Salmón del alba
fish_name_deep_singer|深海歌者|深海歌者|Chanteuse des abysses|Sängerin der Tiefe|Penyanyi Laut Dalam|Певица глубин|Cantora das profundezas|Cantora de las profundidades
fish_name_deep_toothfish|深海齿鱼|深海齒魚|Légine des profondeurs|Tiefsee-Zahnfisch|Ikan Gigi Dalam|Глубинный клыкач|Merluza-negra das profundezas|Austromerluza abisal
fish_name_drift_petrel|漂泊海燕|漂泊海燕|Pétrel vagabond|Treibsturmvogel|Petrel Pengembara|Странствующий буревестник|Petrel errante|Petrel errante
fish_name_gentle_wolffish|温和狼鱼|溫和狼魚|Loup de mer tranquille|Sanfter Seewolf|Ikan Serigala Lembut|Добрая зубатка|Peixe-lobo gentil|Pez lobo apacible
fish_name_glass_icefish|玻璃冰鱼|玻璃冰魚|Poisson des glaces de verre|Glas-Eisfisch|Ikan Es Kaca|Стеклянная белокровка|Peixe-do-gelo de vidro|Pez de hielo de cristal
fish_name_harbor_gull|港口海鸥|港口海鷗|Goéland du port|Hafenmöwe|Camar Pelabuhan|Портовая чайка|Gaivota do porto|Gaviota del puerto
fish_name_hush_owl|静谧猫头鹰|靜謐貓頭鷹|Hibou silencieux|Stille Eule|Burung Hantu Sunyi|Тихая сова|Coruja silenciosa|Búho silencioso
fish_name_ink_cormorant|墨色鸬鹚|墨色鸕鶿|Cormoran d'encre|Tintenkormoran|Kormoran Tinta|Чернильный баклан|Corvo-marinho de tinta|Cormorán de tinta
fish_name_lantern_minnow|灯笼小鱼|燈籠小魚|Vairon lanterne|Laternenelritze|Ikan Kecil Lentera|Гольян-фонарик|Peixinho-lanterna|Pececillo linterna
fish_name_lantern_seal|提灯海豹|提燈海豹|Phoque à lanterne|Laternenrobbe|Anjing Laut Lentera|Тюлень с фонарём|Foca-lanterna|Foca linterna
fish_name_lichen_grouse|苔藓松鸡|苔蘚松雞|Tétras des lichens|Flechtenhuhn|Belibis Lumut|Лишайниковый тетерев|Tetraz-dos-líquenes|Urogallo de liquen
fish_name_mint_icefish|薄荷冰鱼|薄荷冰魚|Poisson des glaces menthe|Minz-Eisfisch|Ikan Es Mint|Мятная белокровка|Peixe-do-gelo menta|Pez de hielo menta
fish_name_moon_jelly|月光水母|月光水母|Méduse lune|Mondqualle|Ubur-ubur Bulan|Лунная медуза|Água-viva da lua|Medusa luna
fish_name_pale_sleeper|苍白睡鲨|蒼白睡鯊|Requin dormeur pâle|Blasser Schlafhai|Hiu Tidur Pucat|Бледная полярная акула|Tubarão-dorminhoco pálido|Tiburón dormilón pálido
fish_name_pebble_penguin|卵石企鹅|卵石企鵝|Manchot galet|Kieselpinguin|Penguin Kerikil|Пингвин-галька|Pinguim seixo|Pingüino guijarro
fish_name_pocket_puffin|口袋海鹦|口袋海鸚|Macareux de poche|Taschen-Papageitaucher|Puffin Saku|Карманный тупик|Papagaio-do-mar de bolso|Frailecillo de bolsillo
fish_name_polar_wanderer|极地漫游者|極地漫遊者|Vagabond polaire|Polarwanderer|Pengembara Kutub|Полярный странник|Andarilho polar|Vagabundo polar
fish_name_pup_dogfish|小角鲨|小角鯊|Petit aiguillat|Dornhai-Junges|Anak Hiu Botol|Детёныш колючей акулы|Filhote de cação|Cría de mielga
fish_name_quiet_beaked_whale|安静喙鲸|安靜喙鯨|Baleine à bec discrète|Stiller Schnabelwal|Paus Berparuh Pendiam|Тихий клюворыл|Baleia-bicuda quieta|Zifio callado
fish_name_reef_shark|礁鲨|礁鯊|Requin de récif|Riffhai|Hiu Karang|Рифовая акула|Tubarão-de-recife|Tiburón de arrecife
fish_name_ribbon_orca|缎带虎鲸|緞帶虎鯨|Orque ruban|Band-Orca|Orca Pita|Косатка с лентой|Orca fita|Orca lazo
fish_name_ripple_otter|涟漪水獭|漣漪水獺|Loutre des remous|Wellenotter|Berang-berang Riak|Выдра-рябь|Lontra das ondinhas|Nutria de las ondas
fish_name_shaggy_ox|长毛牛|長毛牛|Bœuf hirsute|Zottelochse|Lembu Gondrong|Лохматый бык|Boi peludo|Buey lanudo
fish_name_shy_porpoise|害羞鼠海豚|害羞鼠海豚|Marsouin timide|Scheuer Schweinswal|Pesut Pemalu|Застенчивая морская свинья|Boto tímido|Marsopa tímida
fish_name_silk_albatross|丝绸信天翁|絲綢信天翁|Albatros de soie|Seidenalbatros|Albatros Sutra|Шёлковый альбатрос|Albatroz de seda|Albatros de seda
fish_name_silver_cod|银鳕鱼|銀鱈魚|Morue d'argent|Silberdorsch|Ikan Kod Perak|Серебристая треска|Bacalhau prateado|Bacalao plateado
fish_name_silver_owl|银色猫头鹰|銀色貓頭鷹|Hibou d'argent|Silbereule|Burung Hantu Perak|Серебристая сова|Coruja prateada|Búho plateado
fish_name_sled_hound|雪橇犬|雪橇犬|Chien de traîneau|Schlittenhund|Anjing Kereta Salju|Ездовой пёс|Cão de trenó|Perro de trineo
fish_name_snow_hare|雪兔|雪兔|Lièvre des neiges|Schneehase|Kelinci Salju|Снежный заяц|Lebre-da-neve|Liebre de las nieves
fish_name_snow_vole|雪田鼠|雪田鼠|Campagnol des neiges|Schneemaus|Tikus Salju|Снежная полёвка|Ratazana-da-neve|Topillo nival
fish_name_snowball_pup|雪球小海豹|雪球小海豹|Bébé phoque boule de neige|Schneeball-Robbenbaby|Anak Anjing Laut Bola Salju|Тюленёнок-снежок|Filhote bola de neve|Cachorro bola de nieve
fish_name_song_whale|歌唱鲸|歌唱鯨|Baleine chanteuse|Singwal|Paus Penyanyi|Поющий кит|Baleia cantora|Ballena cantora
fish_name_spiral_narwhal|螺旋独角鲸|螺旋獨角鯨|Narval spirale|Spiralnarwal|Narwhal Spiral|Спиральный нарвал|Narval espiral|Narval espiral
fish_name_storm_skua|风暴贼鸥|風暴賊鷗|Labbe des tempêtes|Sturmraubmöwe|Skua Badai|Штормовой поморник|Mandrião da tempestade|Págalo de la tormenta
fish_name_stripe_mackerel|条纹鲭鱼|條紋鯖魚|Maquereau rayé|Streifenmakrele|Makarel Belang|Полосатая скумбрия|Cavala listrada|Caballa rayada
fish_name_swift_mako|迅捷灰鲭鲨|迅捷灰鯖鯊|Mako véloce|Flinker Mako|Mako Gesit|Стремительный мако|Mako veloz|Marrajo veloz
fish_name_tide_duck|潮汐鸭|潮汐鴨|Canard des marées|Gezeitenente|Bebek Pasang|Приливная утка|Pato da maré|Pato de la marea
fish_name_tusk_walrus|长牙海象|長牙海象|Morse à défenses|Hauer-Walross|Walrus Bergading|Клыкастый морж|Morsa de presas|Morsa colmilluda
fish_name_twilight_lanternfish|暮光灯笼鱼|暮光燈籠魚|Poisson-lanterne crépusculaire|Dämmerungs-Laternenfisch|Ikan Lentera Senja|Сумеречный светящийся анчоус|Peixe-lanterna do crepúsculo|Pez linterna crepuscular
fish_name_velvet_otter|天鹅绒水獭|天鵝絨水獺|Loutre de velours|Samtotter|Berang-berang Beludru|Бархатная выдра|Lontra de veludo|Nutria de terciopelo
fish_name_wave_dolphin|浪花海豚|浪花海豚|Dauphin des vagues|Wellendelfin|Lumba-lumba Ombak|Волновой дельфин|Golfinho das ondas|Delfín de las olas
fish_name_welcome_duckling|迎宾小鸭|迎賓小鴨|Caneton de bienvenue|Willkommensentlein|Anak Bebek Sambutan|Утёнок-встречающий|Patinho de boas-vindas|Patito de bienvenida
fish_name_whisker_seal|胡须海豹|鬍鬚海豹|Phoque moustachu|Bartrobbe|Anjing Laut Berkumis|Усатый тюлень|Foca bigoduda|Foca bigotuda
fish_unlock_criteria|解锁条件|解鎖條件|Conditions de déblocage|Freischaltbedingungen|Syarat membuka|Условия открытия|Condições de desbloqueio|Condiciones de desbloqueo
fish_unlock_criteria1|种下 {0}|種下 {0}|Plantez : {0}|Pflanze {0}|Tanam {0}|Посадите: {0}|Plante {0}|Planta {0}
fish_unlock_criteria10|在{2}期间拍摄:{0}({3}/{1})|在{2}期間拍攝:{0}({3}/{1})|Photographier pendant {2} : {0} ({3}/{1})|Fotografiere während {2}: {0} ({3}/{1})|Foto saat {2}: {0} ({3}/{1})|Сфотографируйте во время «{2}»: {0} ({3}/{1})|Fotografe durante {2}: {0} ({3}/{1})|Fotografía durante {2}: {0} ({3}/{1})
fish_unlock_criteria11|在{2}期间分享照片:{0}({3}/{1})|在{2}期間分享照片:{0}({3}/{1})|Partager une photo pendant {2} : {0} ({3}/{1})|Teile ein Foto während {2}: {0} ({3}/{1})|Bagikan foto saat {2}: {0} ({3}/{1})|Поделитесь фото во время «{2}»: {0} ({3}/{1})|Compartilhe uma foto durante {2}: {0} ({3}/{1})|Comparte una foto durante {2}: {0} ({3}/{1})
fish_unlock_criteria12|在{2}期间录像:{0}({3}/{1})|在{2}期間錄影:{0}({3}/{1})|Filmer pendant {2} : {0} ({3}/{1})|Nimm während {2} auf: {0} ({3}/{1})|Rekam saat {2}: {0} ({3}/{1})|Снимите видео во время «{2}»: {0} ({3}/{1})|Grave durante {2}: {0} ({3}/{1})|Graba durante {2}: {0} ({3}/{1})
fish_unlock_criteria13|在{2}期间分享视频:{0}({3}/{1})|在{2}期間分享影片:{0}({3}/{1})|Partager une vidéo pendant {2} : {0} ({3}/{1})|Teile ein Video während {2}: {0} ({3}/{1})|Bagikan video saat {2}: {0} ({3}/{1})|Поделитесь видео во время «{2}»: {0} ({3}/{1})|Compartilhe um vídeo durante {2}: {0} ({3}/{1})|Comparte un vídeo durante {2}: {0} ({3}/{1})
fish_unlock_criteria14|完成 {0} 个目标({1}/{0})|完成 {0} 個目標({1}/{0})|Atteindre {0} objectifs ({1}/{0})|Erreiche {0} Ziele ({1}/{0})|Capai {0} tujuan ({1}/{0})|Выполните целей: {0} ({1}/{0})|Conclua {0} metas ({1}/{0})|Cumple {0} metas ({1}/{0})
fish_unlock_criteria15|完成 {0} 个任务({1}/{0})|完成 {0} 個任務({1}/{0})|Terminer {0} quêtes ({1}/{0})|Schließe {0} Aufgaben ab ({1}/{0})|Selesaikan {0} misi ({1}/{0})|Выполните заданий: {0} ({1}/{0})|Termine {0} missões ({1}/{0})|Completa {0} misiones ({1}/{0})
fish_unlock_criteria16|收集爱心:{0}({2}/{1})|收集愛心:{0}({2}/{1})|Récolter des cœurs : {0} ({2}/{1})|Sammle Herzen: {0} ({2}/{1})|Kumpulkan hati: {0} ({2}/{1})|Соберите сердца: {0} ({2}/{1})|Colete corações: {0} ({2}/{1})|Recoge corazones: {0} ({2}/{1})
fish_unlock_criteria17|收集 {0} 个爱心({1}/{0})|收集 {0} 個愛心({1}/{0})|Récolter {0} cœurs ({1}/{0})|Sammle {0} Herzen ({1}/{0})|Kumpulkan {0} hati ({1}/{0})|Соберите сердец: {0} ({1}/{0})|Colete {0} corações ({1}/{0})|Recoge {0} corazones ({1}/{0})
fish_unlock_criteria18|拥有 {0} 位朋友({1}/{0})|擁有 {0} 位朋友({1}/{0})|Avoir {0} amis ({1}/{0})|Habe {0} Freunde ({1}/{0})|Miliki {0} teman ({1}/{0})|Друзей: {0} ({1}/{0})|Tenha {0} amigos ({1}/{0})|Ten {0} amigos ({1}/{0})
fish_unlock_criteria19|使用 {0}({2}/{1})|使用 {0}({2}/{1})|Utiliser {0} ({2}/{1})|Nutze {0} ({2}/{1})|Gunakan {0} ({2}/{1})|Используйте: {0} ({2}/{1})|Use {0} ({2}/{1})|Usa {0} ({2}/{1})
fish_unlock_criteria2|将{0}提升到 {1} 级({2}/{1})|將{0}提升到 {1} 級({2}/{1})|Amener {0} au niveau {1} ({2}/{1})|Bring {0} auf Stufe {1} ({2}/{1})|Naikkan {0} ke level {1} ({2}/{1})|Поднимите «{0}» до уровня {1} ({2}/{1})|Leve {0} ao nível {1} ({2}/{1})|Sube {0} al nivel {1} ({2}/{1})
fish_unlock_criteria20|休息 {0} 分钟({1}/{0})|休息 {0} 分鐘({1}/{0})|Se reposer {0} minutes ({1}/{0})|Ruhe {0} Minuten ({1}/{0})|Istirahat {0} menit ({1}/{0})|Отдохните {0} мин ({1}/{0})|Descanse {0} minutos ({1}/{0})|Descansa {0} minutos ({1}/{0})
fish_unlock_criteria21|通过提醒回来({1}/{0})|透過提醒回來({1}/{0})|Revenir grâce à un rappel ({1}/{0})|Komm über eine Erinnerung zurück ({1}/{0})|Kembali dari pengingat ({1}/{0})|Вернитесь по напоминанию ({1}/{0})|Volte por um lembrete ({1}/{0})|Vuelve desde un recordatorio ({1}/{0})
fish_unlock_criteria22|点击石头 {0} 次({1}/{0})|點擊石頭 {0} 次({1}/{0})|Toucher la pierre {0} fois ({1}/{0})|Tippe {0}-mal auf den Stein ({1}/{0})|Ketuk batu {0} kali ({1}/{0})|Коснитесь камня {0} раз ({1}/{0})|Toque na pedra {0} vezes ({1}/{0})|Toca la piedra {0} veces ({1}/{0})
fish_unlock_criteria23|{0} 位好友在线({1}/{0})|{0} 位好友在線({1}/{0})|Avoir {0} amis en ligne ({1}/{0})|Habe {0} Freunde online ({1}/{0})|Punya {0} teman online ({1}/{0})|Друзей в сети: {0} ({1}/{0})|Tenha {0} amigos on-line ({1}/{0})|Ten {0} amigos en línea ({1}/{0})
fish_unlock_criteria24|拍下{0}和{1}的合影({3}/{2})|拍下{0}和{1}的合照({3}/{2})|Photographier {0} avec {1} ({3}/{2})|Fotografiere {0} mit {1} ({3}/{2})|Foto {0} bersama {1} ({3}/{2})|Сфотографируйте «{0}» вместе с «{1}» ({3}/{2})|Fotografe {0} com {1} ({3}/{2})|Fotografía a {0} con {1} ({3}/{2})
fish_unlock_criteria3|将石头提升到 {0} 级({1}/{0})|將石頭提升到 {0} 級({1}/{0})|Amener la pierre au niveau {0} ({1}/{0})|Bring den Stein auf Stufe {0} ({1}/{0})|Naikkan batu ke level {0} ({1}/{0})|Поднимите камень до уровня {0} ({1}/{0})|Leve a pedra ao nível {0} ({1}/{0})|Sube la piedra al nivel {0} ({1}/{0})
fish_unlock_criteria4|需拥有的朋友:{0}({2}/{1})|需擁有的朋友:{0}({2}/{1})|Amis à avoir : {0} ({2}/{1})|Freunde zum Besitzen: {0} ({2}/{1})|Teman yang dimiliki: {0} ({2}/{1})|Нужные друзья: {0} ({2}/{1})|Amigos para ter: {0} ({2}/{1})|Amigos que tener: {0} ({2}/{1})
fish_unlock_criteria5|用活力迎接的朋友:{0}({2}/{1})|用活力迎接的朋友:{0}({2}/{1})|Amis à accueillir avec la vitalité : {0} ({2}/{1})|Freunde, mit Lebenskraft gekauft: {0} ({2}/{1})|Teman yang dibeli dengan vitalitas: {0} ({2}/{1})|Друзья за жизненную силу: {0} ({2}/{1})|Amigos comprados com vitalidade: {0} ({2}/{1})|Amigos comprados con vitalidad: {0} ({2}/{1})
fish_unlock_criteria6|拍摄:{0}({2}/{1})|拍攝:{0}({2}/{1})|Photographier : {0} ({2}/{1})|Fotografiere: {0} ({2}/{1})|Foto: {0} ({2}/{1})|Сфотографируйте: {0} ({2}/{1})|Fotografe: {0} ({2}/{1})|Fotografía: {0} ({2}/{1})
fish_unlock_criteria7|分享照片:{0}({2}/{1})|分享照片:{0}({2}/{1})|Partager une photo : {0} ({2}/{1})|Teile ein Foto: {0} ({2}/{1})|Bagikan foto: {0} ({2}/{1})|Поделитесь фото: {0} ({2}/{1})|Compartilhe uma foto: {0} ({2}/{1})|Comparte una foto: {0} ({2}/{1})
fish_unlock_criteria8|录制视频:{0}({2}/{1})|錄製影片:{0}({2}/{1})|Filmer une vidéo : {0} ({2}/{1})|Nimm ein Video auf: {0} ({2}/{1})|Rekam video: {0} ({2}/{1})|Снимите видео: {0} ({2}/{1})|Grave um vídeo: {0} ({2}/{1})|Graba un vídeo: {0} ({2}/{1})
fish_unlock_criteria9|分享视频:{0}({2}/{1})|分享影片:{0}({2}/{1})|Partager une vidéo : {0} ({2}/{1})|Teile ein Video: {0} ({2}/{1})|Bagikan video: {0} ({2}/{1})|Поделитесь видео: {0} ({2}/{1})|Compartilhe um vídeo: {0} ({2}/{1})|Comparte un vídeo: {0} ({2}/{1})
"""
TABLE += """
fishmanage_buy_desc|再开一个水槽,和更多朋友一起生活。|再開一個水槽,和更多朋友一起生活。|Ouvrez un autre aquarium pour accueillir plus d'amis.|Öffne ein weiteres Becken für mehr Freunde.|Buka akuarium lain untuk lebih banyak teman.|Откройте ещё один аквариум для новых друзей.|Abra outro aquário para ter mais amigos.|Abre otro acuario para tener más amigos.
fishmanage_buy_title|新水槽|新水槽|Un nouvel aquarium|Ein neues Becken|Akuarium baru|Новый аквариум|Um novo aquário|Un acuario nuevo
fishmanage_list_label1|移动方式|移動方式|Déplacement|Fortbewegung|Gerakan|Передвижение|Movimento|Movimiento
fishmanage_place_btn1|保存|儲存|Enregistrer|Speichern|Simpan|Сохранить|Salvar|Guardar
fishmanage_place_btn2|重置|重設|Réinitialiser|Zurücksetzen|Atur ulang|Сбросить|Redefinir|Restablecer
fishmanage_place_btn3|应用|套用|Appliquer|Anwenden|Terapkan|Применить|Aplicar|Aplicar
fishmanage_place_label1|水槽 {0}|水槽 {0}|Aquarium {0}|Becken {0}|Akuarium {0}|Аквариум {0}|Aquário {0}|Acuario {0}
fishmanage_place_label2|添加水槽|新增水槽|Ajouter un aquarium|Becken hinzufügen|Tambah akuarium|Добавить аквариум|Adicionar aquário|Añadir acuario
fishmanage_place_label3|休息中的朋友|休息中的朋友|Amis au repos|Ruhende Freunde|Teman yang beristirahat|Отдыхающие друзья|Amigos descansando|Amigos descansando
fishmanage_place_label4|移动朋友|移動朋友|Déplacer des amis|Freunde umsetzen|Pindahkan teman|Переселить друзей|Mover amigos|Mover amigos
fishmanage_place_label6|在这个水槽里|在這個水槽裡|Dans cet aquarium|In diesem Becken|Di akuarium ini|В этом аквариуме|Neste aquário|En este acuario
fishmanage_place_label7|这里还没有朋友|這裡還沒有朋友|Pas encore d'amis ici|Noch keine Freunde hier|Belum ada teman di sini|Здесь пока нет друзей|Ainda não há amigos aqui|Aún no hay amigos aquí
fishmanage_place_label8|水槽是空的|水槽是空的|L'aquarium est vide|Das Becken ist leer|Akuarium kosong|Аквариум пуст|O aquário está vazio|El acuario está vacío
fishmanage_tap1|列表|列表|Liste|Liste|Daftar|Список|Lista|Lista
fishmanage_tap2|摆放|擺放|Placement|Platzierung|Penempatan|Размещение|Disposição|Colocación
gateway_loading|正在给水槽注水…|正在為水槽注水…|Remplissage de l'aquarium…|Das Becken wird gefüllt…|Mengisi akuarium…|Наполняем аквариум…|Enchendo o aquário…|Llenando el acuario…
gateway_subtitle|在你休息时也会成长的大海|在你休息時也會成長的大海|Un océan qui grandit pendant que vous vous reposez|Ein Meer, das wächst, während du ruhst|Laut yang tumbuh saat kamu beristirahat|Море, которое растёт, пока вы отдыхаете|Um mar que cresce enquanto você descansa|Un mar que crece mientras descansas
gateway_title|Lumar|Lumar|Lumar|Lumar|Lumar|Lumar|Lumar|Lumar
get_present|礼物送到了|禮物送到了|Un cadeau est arrivé|Ein Geschenk ist da|Hadiah telah tiba|Пришёл подарок|Chegou um presente|Ha llegado un regalo
giftbox_item_desc|路过的鸟儿送来的礼物|路過的鳥兒送來的禮物|Un cadeau d'un oiseau de passage|Ein Geschenk eines vorbeiziehenden Vogels|Hadiah dari burung yang lewat|Подарок от пролетающей птицы|Um presente de um pássaro de passagem|Un regalo de un pájaro de paso
hiddenfish_btn1|寻找新的|尋找新的|En chercher un autre|Einen neuen suchen|Cari yang baru|Искать нового|Procurar outro|Buscar otro
hiddenfish_btn2|去看看水槽|去看看水槽|Voir mes aquariums|Zu meinen Becken|Lihat akuariumku|К моим аквариумам|Ver meus aquários|Ver mis acuarios
hiddenfish_label1|隐藏朋友 No.{0}|隱藏朋友 No.{0}|Ami caché n° {0}|Versteckter Freund Nr. {0}|Teman tersembunyi No.{0}|Скрытый друг № {0}|Amigo oculto nº {0}|Amigo oculto n.º {0}
hiddenfish_label2|它的心愿|牠的心願|Ce qu'il souhaite|Sein Wunsch|Yang ia harapkan|Его желание|O que ele deseja|Lo que desea
hiddenfish_label3|隐藏的朋友|隱藏的朋友|Un ami caché|Ein versteckter Freund|Teman tersembunyi|Скрытый друг|Um amigo oculto|Un amigo oculto
hiddenfish_label4|{0}%|{0}%|{0} %|{0} %|{0}%|{0}%|{0}%|{0}%
hiddenfish_label5|所有隐藏朋友都找到了!|所有隱藏朋友都找到了!|Tous les amis cachés sont trouvés !|Alle versteckten Freunde gefunden!|Semua teman tersembunyi ditemukan!|Все скрытые друзья найдены!|Todos os amigos ocultos encontrados!|¡Todos los amigos ocultos encontrados!
hiddenfish_label6|已找到 {0} 位隐藏朋友|已找到 {0} 位隱藏朋友|{0} amis cachés trouvés|{0} versteckte Freunde gefunden|{0} teman tersembunyi ditemukan|Найдено скрытых друзей: {0}|{0} amigos ocultos encontrados|{0} amigos ocultos encontrados
iap_package_desc1|{0} 颗珍珠|{0} 顆珍珠|{0} perles|{0} Perlen|{0} Mutiara|{0} жемчужин|{0} pérolas|{0} perlas
iap_package_desc2|收入 {0}%|收入 {0}%|Revenus {0} %|Einkommen {0} %|Pendapatan {0}%|Доход {0}%|Renda {0}%|Ingresos {0}%
iap_package_desc3|朋友价格 -{0}%|朋友價格 -{0}%|Prix des amis -{0} %|Freundespreise -{0} %|Harga teman -{0}%|Цены друзей -{0}%|Preço dos amigos -{0}%|Precio de amigos -{0}%
iap_package_desc4|{0}:{1}|{0}:{1}|{0} : {1}|{0}: {1}|{0}: {1}|{0}: {1}|{0}: {1}|{0}: {1}
instantitem_desc1|立即获得 {0} 活力,相当于 {1} 小时的收入。|立即獲得 {0} 活力,相當於 {1} 小時的收入。|Recevez tout de suite {0} de vitalité, le revenu de {1} heures.|Erhalte sofort {0} Lebenskraft, den Ertrag von {1} Stunden.|Dapatkan {0} vitalitas sekaligus, pendapatan {1} jam.|Получите сразу {0} жизненной силы — доход за {1} ч.|Receba {0} de vitalidade na hora, a renda de {1} horas.|Recibe al instante {0} de vitalidad, los ingresos de {1} horas.
instantitem_name1|{0} 活力|{0} 活力|{0} de vitalité|{0} Lebenskraft|{0} Vitalitas|{0} жизненной силы|{0} de vitalidade|{0} de vitalidad
item_termsagree_0|我同意接收个性化视频。|我同意接收個人化影片。|J'accepte de recevoir des vidéos personnalisées.|Ich stimme personalisierten Videos zu.|Saya setuju menerima video yang dipersonalisasi.|Я согласен получать персонализированные видео.|Aceito receber vídeos personalizados.|Acepto recibir vídeos personalizados.
item_termsagree_1|我同意隐私政策。|我同意隱私權政策。|J'accepte la politique de confidentialité.|Ich stimme der Datenschutzerklärung zu.|Saya menyetujui kebijakan privasi.|Я принимаю политику конфиденциальности.|Aceito a política de privacidade.|Acepto la política de privacidad.
item_termsagree_4|我同意服务条款。|我同意服務條款。|J'accepte les conditions d'utilisation.|Ich stimme den Nutzungsbedingungen zu.|Saya menyetujui ketentuan layanan.|Я принимаю условия использования.|Aceito os termos de serviço.|Acepto los términos del servicio.
item_termsagree_5|我同意隐私政策(GDPR)。|我同意隱私權政策(GDPR)。|J'accepte la politique de confidentialité (RGPD).|Ich stimme der Datenschutzerklärung (DSGVO) zu.|Saya menyetujui kebijakan privasi (GDPR).|Я принимаю политику конфиденциальности (GDPR).|Aceito a política de privacidade (GDPR).|Acepto la política de privacidad (RGPD).
localnotification_absence_desc|你不在的时候,活力一直在积累。|你不在的時候,活力一直在累積。|La vitalité s'est accumulée pendant votre absence.|Während du weg warst, hat sich Lebenskraft gesammelt.|Vitalitas terus terkumpul selama kamu pergi.|Пока вас не было, копилась жизненная сила.|A vitalidade se acumulou enquanto você estava fora.|La vitalidad se ha acumulado mientras no estabas.
localnotification_absence_title|珊瑚在想你|珊瑚在想你|Vos coraux pensent à vous|Deine Korallen vermissen dich|Karangmu merindukanmu|Кораллы скучают по вам|Seus corais sentem sua falta|Tus corales te echan de menos
localnotification_title2|有位朋友在等你|有位朋友在等你|Un ami vous attend|Ein Freund wartet|Seorang teman menunggu|Вас ждёт друг|Um amigo está esperando|Un amigo te espera
locanotification_desc2|{0} 很想见到你。|{0} 很想見到你。|{0} aimerait beaucoup vous rencontrer.|{0} würde dich gern kennenlernen.|{0} ingin sekali bertemu denganmu.|{0} очень хочет с вами познакомиться.|{0} adoraria conhecer você.|A {0} le encantaría conocerte.
mailbox_outmessage|暂时没有邮件|暫時沒有郵件|Aucun courrier pour l'instant|Gerade keine Post|Belum ada surat|Писем пока нет|Nenhuma mensagem agora|No hay correo ahora
midas_desc|按住石头:点击速度提高 {0} 倍。|按住石頭:點擊速度提高 {0} 倍。|Gardez le doigt sur la pierre : elle est touchée {0} fois plus vite.|Halte den Finger auf dem Stein: Er tippt {0}-mal so schnell.|Tahan jari di batu: ketukan {0}x lebih cepat.|Удерживайте палец на камне: касания в {0} раз быстрее.|Segure o dedo na pedra: toca {0}x mais rápido.|Mantén el dedo sobre la piedra: toca {0} veces más rápido.
midas_name|黄金之触|黃金之觸|Toucher d'or|Goldene Berührung|Sentuhan Emas|Золотое касание|Toque dourado|Toque dorado
noti_skill_recharge|技能已恢复|技能已恢復|Compétences rechargées|Fähigkeiten aufgeladen|Keahlian terisi ulang|Навыки перезаряжены|Habilidades recarregadas|Habilidades recargadas
noti_use_enable|{0} 已就绪|{0} 已就緒|{0} est prêt|{0} ist bereit|{0} siap|{0}: готово|{0} está pronto|{0} está listo
notification_cell_title_update|更新|更新|Mise à jour|Update|Pembaruan|Обновление|Atualização|Actualización
panel_listName|Lv.{0} {1}|Lv.{0} {1}|Niv. {0} {1}|Lv. {0} {1}|Lv.{0} {1}|Ур. {0} {1}|Nv. {0} {1}|Nv. {0} {1}
panel_main_uptitle4|水槽管理|水槽管理|Soin des aquariums|Beckenpflege|Perawatan Akuarium|Уход за аквариумами|Cuidado dos aquários|Cuidado de acuarios
pearl_use_desc|要使用 {0} 颗珍珠吗?|要使用 {0} 顆珍珠嗎?|Utiliser {0} perles ?|{0} Perlen verwenden?|Gunakan {0} mutiara?|Потратить {0} жемчужин?|Usar {0} pérolas?|¿Usar {0} perlas?
pearl_use_name|使用珍珠|使用珍珠|Utiliser des perles|Perlen verwenden|Gunakan mutiara|Потратить жемчуг|Usar pérolas|Usar perlas
permission_request_fail_body_album|请允许访问相册以保存照片。|請允許存取相簿以儲存照片。|Autorisez l'accès aux photos pour enregistrer des images.|Erlaube den Zugriff auf Fotos, um Bilder zu speichern.|Izinkan akses foto untuk menyimpan gambar.|Разрешите доступ к фото, чтобы сохранять снимки.|Permita o acesso às fotos para salvar imagens.|Permite el acceso a las fotos para guardar imágenes.
permission_request_fail_title|需要权限|需要權限|Autorisation requise|Berechtigung nötig|Izin diperlukan|Нужно разрешение|Permissão necessária|Se necesita permiso
photo_object_glacier_arch|冰川拱门|冰川拱門|Arche de glacier|Gletscherbogen|Lengkung Gletser|Ледниковая арка|Arco de geleira|Arco de glaciar
photo_object_old_lighthouse|旧灯塔|舊燈塔|Vieux phare|Alter Leuchtturm|Mercusuar Tua|Старый маяк|Farol antigo|Faro antiguo
photo_object_whale_bones|鲸骨|鯨骨|Os de baleine|Walknochen|Tulang Paus|Китовые кости|Ossos de baleia|Huesos de ballena
photo_save_success|照片已保存。|照片已儲存。|Photo enregistrée.|Foto gespeichert.|Foto tersimpan.|Фото сохранено.|Foto salva.|Foto guardada.
popup_absence_desc|你不在的时候,珊瑚产出了 {0} 活力。|你不在的時候,珊瑚產出了 {0} 活力。|Pendant votre absence, vos coraux ont produit {0} de vitalité.|Während du weg warst, haben deine Korallen {0} Lebenskraft erzeugt.|Selama kamu pergi, karangmu menghasilkan {0} vitalitas.|Пока вас не было, кораллы дали {0} жизненной силы.|Enquanto você estava fora, seus corais geraram {0} de vitalidade.|Mientras no estabas, tus corales generaron {0} de vitalidad.
popup_attendance_boost1|{1} 小时内朋友价格 {0}%|{1} 小時內朋友價格 {0}%|Amis à {0} % pendant {1} h|Freunde {1} h lang zu {0} %|Harga teman {0}% selama {1} jam|Друзья по {0}% на {1} ч|Amigos a {0}% por {1} h|Amigos al {0}% durante {1} h
popup_attendance_boost2|{1} 小时内收入 x{0}|{1} 小時內收入 x{0}|Revenus x{0} pendant {1} h|Einkommen x{0} für {1} h|Pendapatan x{0} selama {1} jam|Доход x{0} на {1} ч|Renda x{0} por {1} h|Ingresos x{0} durante {1} h
popup_attendance_continuity_desc|连续来访五天即可获得礼物。|連續來訪五天即可獲得禮物。|Venez cinq jours de suite pour des cadeaux.|Komm fünf Tage in Folge für Geschenke.|Datang lima hari berturut-turut untuk hadiah.|Заходите пять дней подряд за подарками.|Visite cinco dias seguidos e ganhe presentes.|Visita cinco días seguidos para recibir regalos.
popup_attendance_continuity_title|每日潮汐|每日潮汐|Marées du jour|Tägliche Gezeiten|Pasang Harian|Ежедневные приливы|Marés diárias|Mareas diarias
popup_attendance_initial_btn|明天见|明天見|À demain|Bis morgen|Sampai besok|До завтра|Até amanhã|Hasta mañana
popup_attendance_initial_desc|明天再来,会有新朋友哦!|明天再來,會有新朋友喔!|Revenez demain pour un nouvel ami !|Komm morgen wieder für einen neuen Freund!|Kembali besok untuk teman baru!|Возвращайтесь завтра за новым другом!|Volte amanhã para um novo amigo!|¡Vuelve mañana para conocer a un nuevo amigo!
popup_attendance_initial_desc2|新朋友来拜访了!|新朋友來拜訪了!|Un nouvel ami vient vous rendre visite !|Ein neuer Freund ist zu Besuch!|Teman baru datang berkunjung!|К вам заглянул новый друг!|Um novo amigo veio visitar!|¡Un nuevo amigo ha venido de visita!
popup_booster_desc|加成会在一段时间内帮助你。观看视频即可免费试用。|加成會在一段時間內幫助你。觀看影片即可免費試用。|Les bonus aident pendant un moment. Regardez une vidéo pour en essayer un gratuitement.|Booster helfen eine Weile. Sieh dir ein Video an, um einen gratis zu testen.|Booster membantu untuk sementara. Tonton video untuk mencobanya gratis.|Ускорители помогают какое-то время. Посмотрите видео, чтобы попробовать бесплатно.|Os bônus ajudam por um tempo. Assista a um vídeo para testar um de graça.|Los potenciadores ayudan un tiempo. Mira un vídeo para probar uno gratis.
popup_booster_trial|试用 {0} 分钟|試用 {0} 分鐘|Essai {0} min|{0} Min. testen|Coba {0} mnt|Пробно {0} мин|Testar {0} min|Probar {0} min
popup_createfish_bonus1|点击收入 +{0}%|點擊收入 +{0}%|Revenus des touches +{0} %|Tipp-Ertrag +{0} %|Pendapatan ketukan +{0}%|Доход от касаний +{0}%|Renda de toques +{0}%|Ingresos por toque +{0}%
popup_createfish_bonus2|珊瑚收入 +{0}%|珊瑚收入 +{0}%|Revenus des coraux +{0} %|Korallenertrag +{0} %|Pendapatan karang +{0}%|Доход кораллов +{0}%|Renda dos corais +{0}%|Ingresos de coral +{0}%
popup_createfish_label|新朋友|新朋友|Un nouvel ami|Ein neuer Freund|Teman baru|Новый друг|Um novo amigo|Un nuevo amigo
popup_createfish_title|朋友能提升所有收入|朋友能提升所有收入|Les amis augmentent tous les revenus|Freunde steigern jedes Einkommen|Teman meningkatkan semua pendapatan|Друзья повышают весь доход|Amigos aumentam toda a renda|Los amigos aumentan todos los ingresos
popup_daily2_label1|第 {0} 天|第 {0} 天|Jour {0}|Tag {0}|Hari {0}|День {0}|Dia {0}|Día {0}
popup_dataintegration_btn1|读取|讀取|Charger|Laden|Muat|Загрузить|Carregar|Cargar
popup_dataintegration_btn2|保留|保留|Garder|Behalten|Pertahankan|Оставить|Manter|Conservar
popup_dataintegration_label1|找到了两份存档。|找到了兩份存檔。|Deux sauvegardes ont été trouvées.|Es wurden zwei Spielstände gefunden.|Ditemukan dua simpanan.|Найдены два сохранения.|Foram encontrados dois salvamentos.|Se han encontrado dos partidas.
popup_dataintegration_label2|另一份存档|另一份存檔|Autre sauvegarde|Anderer Spielstand|Simpanan lain|Другое сохранение|Outro salvamento|Otra partida
popup_dataintegration_label3|本设备|本裝置|Cet appareil|Dieses Gerät|Perangkat ini|Это устройство|Este aparelho|Este dispositivo
popup_dataintegration_label4|注意|注意|Attention|Achtung|Hati-hati|Внимание|Atenção|Cuidado
popup_dataintegration_label5|未选择的存档将会丢失。|未選擇的存檔將會遺失。|La sauvegarde non choisie sera perdue.|Der nicht gewählte Spielstand geht verloren.|Simpanan yang tidak dipilih akan hilang.|Невыбранное сохранение будет потеряно.|O salvamento não escolhido será perdido.|La partida que no elijas se perderá.
popup_dataintegration_title|选择你的大海|選擇你的大海|Choisissez votre océan|Wähle dein Meer|Pilih lautmu|Выберите своё море|Escolha seu mar|Elige tu mar
popup_datalost_btn|继续|繼續|Continuer|Weiter|Lanjutkan|Продолжить|Continuar|Continuar
popup_datalost_label1|当前存档|目前存檔|Sauvegarde actuelle|Aktueller Spielstand|Simpanan saat ini|Текущее сохранение|Salvamento atual|Partida actual
popup_datalost_label2|本设备上的存档将被替换。|本裝置上的存檔將被取代。|La sauvegarde de cet appareil sera remplacée.|Der Spielstand auf diesem Gerät wird ersetzt.|Simpanan di perangkat ini akan diganti.|Сохранение на этом устройстве будет заменено.|O salvamento deste aparelho será substituído.|La partida de este dispositivo se sustituirá.
popup_datalost_title|更换账号|更換帳號|Changer de compte|Konto wechseln|Ganti akun|Сменить аккаунт|Trocar de conta|Cambiar de cuenta
popup_fishdetail_label1|拥有|擁有|Possédés|Im Besitz|Dimiliki|Есть|Possuídos|En posesión
popup_fishdetail_label2|习性|習性|Habitudes|Gewohnheiten|Kebiasaan|Повадки|Hábitos|Hábitos
popup_fishdetail_label3|纲|綱|Classe|Klasse|Kelas|Класс|Classe|Clase
popup_fishdetail_label4|科|科|Famille|Familie|Famili|Семейство|Família|Familia
popup_fishdetail_label5|移动方式|移動方式|Déplacement|Fortbewegung|Gerakan|Передвижение|Movimento|Movimiento
popup_forceupdate|新版本已推出,请更新。|新版本已推出,請更新。|Une nouvelle version est disponible. Veuillez mettre à jour.|Eine neue Version ist da. Bitte aktualisiere.|Versi baru tersedia. Silakan perbarui.|Вышла новая версия. Пожалуйста, обновите игру.|Há uma nova versão. Atualize, por favor.|Hay una nueva versión. Actualiza, por favor.
popup_giftbox_boost1|{1} 分钟内朋友价格 {0}%|{1} 分鐘內朋友價格 {0}%|Amis à {0} % pendant {1} min|Freunde {1} Min. lang zu {0} %|Harga teman {0}% selama {1} mnt|Друзья по {0}% на {1} мин|Amigos a {0}% por {1} min|Amigos al {0}% durante {1} min
popup_giftbox_boost2|{1} 分钟内收入 x{0}|{1} 分鐘內收入 x{0}|Revenus x{0} pendant {1} min|Einkommen x{0} für {1} Min.|Pendapatan x{0} selama {1} mnt|Доход x{0} на {1} мин|Renda x{0} por {1} min|Ingresos x{0} durante {1} min
popup_giftbox_cash|{0} 颗珍珠|{0} 顆珍珠|{0} perles|{0} Perlen|{0} mutiara|{0} жемчужин|{0} pérolas|{0} perlas
popup_giftbox_vatality|{0} 活力|{0} 活力|{0} de vitalité|{0} Lebenskraft|{0} vitalitas|{0} жизненной силы|{0} de vitalidade|{0} de vitalidad
popup_itemget_desc|获得 {1} ×{0}|獲得 {1} ×{0}|{0} {1} reçus|{0} {1} erhalten|{0} {1} diterima|Получено: {1} ×{0}|{0} {1} recebidos|{0} {1} recibidos
popup_itemget_single_desc|你获得了{0}!|你獲得了{0}!|Vous avez reçu {0} !|Du hast {0} erhalten!|Kamu menerima {0}!|Вы получили: {0}!|Você recebeu {0}!|¡Has recibido {0}!
popup_itemget_title|已获得|已獲得|Reçu|Erhalten|Diterima|Получено|Recebido|Recibido
popup_levelup_title|{0}升级|{0}升級|{0} : niveau supérieur|{0} aufwerten|Naikkan level {0}|Улучшение: {0}|Subir nível: {0}|Subir nivel: {0}
popup_loginexception_desc|此账号目前无法登录。|此帳號目前無法登入。|Ce compte ne peut pas se connecter pour le moment.|Dieses Konto kann sich gerade nicht anmelden.|Akun ini tidak bisa masuk saat ini.|Сейчас этот аккаунт не может войти.|Esta conta não pode entrar agora.|Esta cuenta no puede iniciar sesión ahora.
popup_loginexception_title|无法登录|無法登入|Connexion impossible|Anmeldung nicht möglich|Tidak bisa masuk|Не удаётся войти|Não foi possível entrar|No se puede iniciar sesión
popup_midas_ad|免费试用|免費試用|Essai gratuit|Gratis testen|Coba gratis|Попробовать бесплатно|Testar grátis|Probar gratis
popup_midas_cost|永久拥有|永久擁有|Garder pour toujours|Für immer behalten|Miliki selamanya|Навсегда|Para sempre|Para siempre
popup_midas_desc|永久拥有,永不耗尽。|永久擁有,永不耗盡。|À vous pour de bon, il ne s'épuise jamais.|Für immer deins, es geht nie zu Ende.|Milikmu selamanya, tak pernah habis.|Ваше навсегда и никогда не кончается.|Seu para sempre, nunca acaba.|Tuyo para siempre, nunca se agota.
popup_opencaution_desc|此版本仅供测试。|此版本僅供測試。|Cette version est destinée aux tests.|Diese Version dient zum Testen.|Versi ini untuk pengujian.|Эта сборка предназначена для тестирования.|Esta versão é para testes.|Esta versión es para pruebas.
popup_opencaution_title|通知|通知|Information|Hinweis|Pemberitahuan|Уведомление|Aviso|Aviso
popup_pearlnoti_desc|去商店获取更多珍珠吗?|去商店獲取更多珍珠嗎?|Aller à la boutique pour plus de perles ?|Im Laden mehr Perlen holen?|Kunjungi toko untuk mutiara lebih?|Заглянуть в магазин за жемчугом?|Ir à loja para conseguir mais pérolas?|¿Ir a la tienda a por más perlas?
popup_pearlnoti_title|珍珠不足|珍珠不足|Pas assez de perles|Nicht genug Perlen|Mutiara tidak cukup|Недостаточно жемчуга|Pérolas insuficientes|No tienes suficientes perlas
popup_rateus_button|评分|評分|Noter|Bewerten|Beri nilai|Оценить|Avaliar|Valorar
popup_rateus_desc|一条温暖的评价能让珊瑚礁茁壮成长。|一則溫暖的評價能讓珊瑚礁茁壯成長。|Un avis bienveillant aide le récif à grandir.|Eine nette Bewertung lässt das Riff wachsen.|Ulasan baik membantu terumbu tumbuh.|Добрый отзыв помогает рифу расти.|Uma avaliação gentil ajuda o recife a crescer.|Una reseña amable ayuda a crecer al arrecife.
popup_rateus_title|喜欢这片大海吗?|喜歡這片大海嗎?|Vous aimez l'océan ?|Gefällt dir das Meer?|Suka lautnya?|Нравится море?|Curtindo o mar?|¿Te gusta el mar?
popup_skill_title|技能|技能|Compétence|Fähigkeit|Keahlian|Навык|Habilidade|Habilidad
popup_skillunlock|{0} 现在可以使用了!\\n{1}|{0} 現在可以使用了!\\n{1}|{0} est maintenant disponible !\\n{1}|{0} ist jetzt verfügbar!\\n{1}|{0} kini tersedia!\\n{1}|Теперь доступно: {0}!\\n{1}|{0} já está disponível!\\n{1}|¡{0} ya está disponible!\\n{1}
popup_tankreset_desc|让这个水槽的所有朋友去休息吗?|讓這個水槽的所有朋友去休息嗎?|Envoyer tous les amis de cet aquarium se reposer ?|Alle Freunde dieses Beckens ruhen lassen?|Istirahatkan semua teman di akuarium ini?|Отправить всех друзей из этого аквариума отдыхать?|Mandar todos os amigos deste aquário descansar?|¿Mandar a descansar a todos los amigos de este acuario?
popup_unlock_title|新朋友已解锁|新朋友已解鎖|Nouvel ami débloqué|Neuer Freund freigeschaltet|Teman baru terbuka|Открыт новый друг|Novo amigo desbloqueado|Nuevo amigo desbloqueado
"""
TABLE += """
shop_character_benefit_desc_1|收入 {0}%|收入 {0}%|Revenus {0} %|Einkommen {0} %|Pendapatan {0}%|Доход {0}%|Renda {0}%|Ingresos {0}%
shop_character_benefit_desc_3|朋友价格 -{0}%|朋友價格 -{0}%|Prix des amis -{0} %|Freundespreise -{0} %|Harga teman -{0}%|Цены друзей -{0}%|Preço dos amigos -{0}%|Precio de amigos -{0}%
shop_character_captain_penguin_desc|航行过所有海洋的企鹅。提升所有收入。|航行過所有海洋的企鵝。提升所有收入。|Un manchot qui a navigué sur toutes les mers. Augmente tous les revenus.|Ein Pinguin, der jedes Meer besegelt hat. Steigert jedes Einkommen.|Penguin yang telah mengarungi semua lautan. Meningkatkan semua pendapatan.|Пингвин, бороздивший все моря. Повышает весь доход.|Um pinguim que navegou por todos os mares. Aumenta toda a renda.|Un pingüino que ha surcado todos los mares. Aumenta todos los ingresos.|모든 바다를 항해한 펭귄. 모든 수입을 늘려 줘요.|すべての海を旅したペンギン。すべての収入がアップします。
shop_character_deep_singer_desc|来自最深海沟的歌声。全面大幅提升。|來自最深海溝的歌聲。全面大幅提升。|Un chant venu de la fosse la plus profonde. Un grand bonus pour tout.|Ein Lied aus dem tiefsten Graben. Ein großer Schub für alles.|Lagu dari palung terdalam. Dorongan besar untuk segalanya.|Песня из самой глубокой впадины. Сильно усиливает всё.|Uma canção da fossa mais profunda. Um grande impulso para tudo.|Una canción de la fosa más profunda. Un gran impulso para todo.|가장 깊은 해구에서 온 노래. 모든 것을 크게 높여 줘요.|いちばん深い海溝から届く歌。すべてを大きく高めます。
shop_character_lantern_seal_desc|她的灯笼温暖了海水。提升收入并降低朋友价格。|她的燈籠溫暖了海水。提升收入並降低朋友價格。|Sa lanterne réchauffe l'eau. Augmente les revenus et baisse le prix des amis.|Ihre Laterne wärmt das Wasser. Steigert das Einkommen und senkt die Freundespreise.|Lenteranya menghangatkan air. Meningkatkan pendapatan dan menurunkan harga teman.|Её фонарь согревает воду. Повышает доход и снижает цены друзей.|Sua lanterna aquece a água. Aumenta a renda e reduz o preço dos amigos.|Su farol calienta el agua. Aumenta los ingresos y baja el precio de los amigos.|그녀의 등불이 물을 데워요. 수입을 늘리고 친구 가격을 낮춰 줘요.|彼女のランタンが水をあたためます。収入がアップし、仲間の価格が下がります。
shop_desc_first_pearls|首次购买:珍珠翻倍!|首次購買:珍珠加倍!|Premier achat : deux fois plus de perles !|Erster Kauf: doppelte Perlen!|Pembelian pertama: mutiara ganda!|Первая покупка: вдвое больше жемчуга!|Primeira compra: o dobro de pérolas!|Primera compra: ¡el doble de perlas!
shop_desc_pearls|来自深海的一袋珍珠。|來自深海的一袋珍珠。|Une bourse de perles des profondeurs.|Ein Beutel Perlen aus der Tiefe.|Sekantong mutiara dari laut dalam.|Мешочек жемчуга из глубин.|Uma bolsinha de pérolas das profundezas.|Una bolsita de perlas de las profundidades.
shop_name_pearls|{0} 颗珍珠|{0} 顆珍珠|{0} perles|{0} Perlen|{0} Mutiara|{0} жемчужин|{0} pérolas|{0} perlas
shop_package_orca_desc|缎带虎鲸永久加入,附赠 1,000 颗珍珠和一个大潮加成。|緞帶虎鯨永久加入,附贈 1,000 顆珍珠和一個大潮加成。|L'Orque ruban vous rejoint pour de bon, avec 1 000 perles et un bonus Grande marée.|Der Band-Orca bleibt für immer, mit 1.000 Perlen und einem Springflut-Booster.|Orca Pita bergabung selamanya, dengan 1.000 mutiara dan booster Pasang Besar.|Косатка с лентой остаётся с вами навсегда, а ещё 1 000 жемчужин и ускоритель «Большой прилив».|A Orca fita fica com você para sempre, com 1.000 pérolas e um bônus Grande maré.|La Orca lazo se une a ti para siempre, con 1.000 perlas y un potenciador Gran marea.|리본 범고래가 영원히 함께해요. 진주 1,000개와 큰 물결 부스터도 드려요.|リボンシャチがずっと仲間に。真珠1,000個とおおしおブースターつき。
shop_package_orca_name|缎带虎鲸礼包|緞帶虎鯨禮包|Pack Orque ruban|Band-Orca-Paket|Paket Orca Pita|Набор «Косатка с лентой»|Pacote Orca fita|Pack Orca lazo
shop_package_otter_desc|天鹅绒水獭永久加入,附赠 500 颗珍珠。|天鵝絨水獺永久加入,附贈 500 顆珍珠。|La Loutre de velours vous rejoint pour de bon, avec 500 perles.|Der Samtotter bleibt für immer, mit 500 Perlen.|Berang-berang Beludru bergabung selamanya, dengan 500 mutiara.|Бархатная выдра остаётся с вами навсегда, а ещё 500 жемчужин.|A Lontra de veludo fica com você para sempre, com 500 pérolas.|La Nutria de terciopelo se une a ti para siempre, con 500 perlas.|벨벳 수달이 영원히 함께해요. 진주 500개도 드려요.|ベルベットカワウソがずっと仲間に。真珠500個つき。
shop_package_otter_name|天鹅绒水獭礼包|天鵝絨水獺禮包|Pack Loutre de velours|Samtotter-Paket|Paket Berang-berang Beludru|Набор «Бархатная выдра»|Pacote Lontra de veludo|Pack Nutria de terciopelo
shop_package_starter_desc|300 颗珍珠、四小时活力和一个暖潮加成。|300 顆珍珠、四小時活力和一個暖潮加成。|300 perles, quatre heures de vitalité et un bonus Marée tiède.|300 Perlen, vier Stunden Lebenskraft und ein Warme-Flut-Booster.|300 mutiara, empat jam vitalitas, dan booster Pasang Hangat.|300 жемчужин, четыре часа жизненной силы и ускоритель «Тёплый прилив».|300 pérolas, quatro horas de vitalidade e um bônus Maré morna.|300 perlas, cuatro horas de vitalidad y un potenciador Marea cálida.|진주 300개, 생명력 4시간분, 따뜻한 물결 부스터.|真珠300個、生命力4時間ぶん、あたたかい潮ブースター。
shop_package_starter_name|新手礼包|新手禮包|Pack de départ|Starterpaket|Paket Pemula|Стартовый набор|Pacote inicial|Pack de inicio
shop_pearl_btn|购买|購買|Acheter|Kaufen|Beli|Купить|Comprar|Comprar
shop_pearl_name|{0} 颗珍珠|{0} 顆珍珠|{0} perles|{0} Perlen|{0} Mutiara|{0} жемчужин|{0} pérolas|{0} perlas
shop_text_double|首次购买珍珠翻倍|首次購買珍珠加倍|Perles doublées au premier achat|Doppelte Perlen beim ersten Kauf|Mutiara ganda di pembelian pertama|Вдвое больше жемчуга при первой покупке|Pérolas em dobro na primeira compra|Perlas dobles en tu primera compra
skill_autotap_desc|{2} 秒内每秒点击石头 {0} 次,每次相当于 {1} 倍点击。|{2} 秒內每秒點擊石頭 {0} 次,每次相當於 {1} 倍點擊。|Touche la pierre {0} fois par seconde, chaque touche valant {1}x, pendant {2} s.|Tippt {2} s lang {0}-mal pro Sekunde auf den Stein, jeder Tipp {1}-fach.|Mengetuk batu {0} kali per detik, masing-masing senilai {1}x ketukan, selama {2} dtk.|Касается камня {0} раз в секунду, каждое касание x{1}, в течение {2} с.|Toca a pedra {0} vezes por segundo, cada toque valendo {1}x, por {2} s.|Toca la piedra {0} veces por segundo, cada toque vale {1}x, durante {2} s.
skill_autotap_name|潮汐之手|潮汐之手|Mains des marées|Gezeitenhände|Tangan Pasang|Руки прилива|Mãos da maré|Manos de la marea
skill_bloom_desc|{1} 秒内所有活力收入 x{0}。|{1} 秒內所有活力收入 x{0}。|Tous les revenus de vitalité x{0} pendant {1} s.|Alle Lebenskraft-Erträge x{0} für {1} s.|Semua pendapatan vitalitas x{0} selama {1} dtk.|Весь доход жизненной силы x{0} на {1} с.|Toda a renda de vitalidade x{0} por {1} s.|Todos los ingresos de vitalidad x{0} durante {1} s.
skill_bloom_name|绽放之歌|綻放之歌|Chant de floraison|Blütenlied|Lagu Mekar|Песнь цветения|Canção do florescer|Canción de la floración
skill_recharge_name|潮汐轮转|潮汐輪轉|Renverse de marée|Gezeitenwende|Pergantian Pasang|Смена прилива|Virada da maré|Cambio de marea
skill_whale_desc|鲸鱼一次带来相当于 {0} 次点击的活力。|鯨魚一次帶來相當於 {0} 次點擊的活力。|Une baleine apporte d'un coup la vitalité de {0} touches.|Ein Wal bringt auf einmal die Lebenskraft von {0} Tipps.|Seekor paus membawa vitalitas {0} ketukan sekaligus.|Кит приносит сразу жизненную силу {0} касаний.|Uma baleia traz de uma vez a vitalidade de {0} toques.|Una ballena trae de golpe la vitalidad de {0} toques.
skill_whale_name|鲸鱼的祝福|鯨魚的祝福|Bénédiction de la baleine|Segen des Wals|Berkah Paus|Благословение кита|Bênção da baleia|Bendición de la ballena
stone_talk_1|今天的海水很平静。|今天的海水很平靜。|L'eau est calme aujourd'hui.|Das Wasser ist heute ruhig.|Airnya tenang hari ini.|Сегодня вода спокойна.|A água está calma hoje.|Hoy el agua está en calma.
stone_talk_2|你听到鲸鱼唱歌了吗?|你聽到鯨魚唱歌了嗎?|Tu as entendu chanter les baleines ?|Hast du die Wale singen hören?|Kamu dengar paus bernyanyi?|Ты слышал, как поют киты?|Você ouviu as baleias cantarem?|¿Has oído cantar a las ballenas?
stone_talk_3|谢谢你来看我。|謝謝你來看我。|Merci d'être passé.|Danke für deinen Besuch.|Terima kasih sudah berkunjung.|Спасибо, что заглянул.|Obrigado pela visita.|Gracias por venir.
stone_talk_4|珊瑚每秒都在长大一点点。|珊瑚每秒都在長大一點點。|Les coraux grandissent un peu chaque seconde.|Korallen wachsen jede Sekunde ein bisschen.|Karang tumbuh sedikit setiap detik.|Кораллы растут каждую секунду понемногу.|Os corais crescem um pouco a cada segundo.|Los corales crecen un poco cada segundo.
stone_talk_5|嗯……我刚刚梦到了冰。|嗯……我剛剛夢到了冰。|Hmm… je rêvais de glace.|Hmm … ich habe von Eis geträumt.|Hmm... aku sedang bermimpi tentang es.|Хм… мне снился лёд.|Hum… eu estava sonhando com gelo.|Mmm… estaba soñando con hielo.
stone_talk_6|潮水在转向。|潮水在轉向。|La marée tourne.|Die Flut wendet sich.|Pasang mulai berbalik.|Прилив меняется.|A maré está virando.|La marea está cambiando.
stone_talk_7|轻轻点哦,我在听呢。|輕輕點喔,我在聽呢。|Touche-moi doucement, je t'écoute.|Tipp sanft, ich höre zu.|Ketuk pelan-pelan, aku mendengarkan.|Касайся нежно, я слушаю.|Toque com carinho, estou ouvindo.|Toca con suavidad, te escucho.
stone_talk_8|一片雪花落在我身上了!|一片雪花落在我身上了!|Un flocon s'est posé sur moi !|Eine Schneeflocke ist auf mir gelandet!|Sebutir salju jatuh di atasku!|На меня упала снежинка!|Um floco de neve pousou em mim!|¡Un copo de nieve se ha posado en mí!
stone_talk_9|朋友在身边,我就觉得暖暖的。|朋友在身邊,我就覺得暖暖的。|Je me sens plus au chaud quand les amis sont là.|Mir wird wärmer, wenn Freunde in der Nähe sind.|Aku merasa hangat saat teman-teman dekat.|Мне теплее, когда друзья рядом.|Fico mais quentinho com os amigos por perto.|Me siento más cálido cuando hay amigos cerca.
stone_talk_10|企鹅们又在说悄悄话了。|企鵝們又在說悄悄話了。|Les manchots papotent encore.|Die Pinguine tratschen schon wieder.|Para penguin bergosip lagi.|Пингвины опять сплетничают.|Os pinguins estão fofocando de novo.|Los pingüinos vuelven a cotillear.
stone_talk_11|看,光在跳舞。|看,光在跳舞。|Regarde, la lumière danse.|Sieh nur, das Licht tanzt.|Lihat, cahayanya menari.|Смотри, свет танцует.|Olha, a luz está dançando.|Mira, la luz está bailando.
stone_talk_12|我在这里的时间比冰还要久。|我在這裡的時間比冰還要久。|Je suis ici depuis plus longtemps que la glace.|Ich bin schon länger hier als das Eis.|Aku sudah di sini lebih lama dari es.|Я здесь дольше, чем лёд.|Estou aqui há mais tempo que o gelo.|Llevo aquí más tiempo que el hielo.
stone_talk_13|休息也是成长的一部分。|休息也是成長的一部分。|Se reposer, c'est aussi grandir.|Ruhe gehört zum Wachsen dazu.|Istirahat adalah bagian dari tumbuh.|Отдых — тоже часть роста.|Descansar também faz parte de crescer.|Descansar también es crecer.
stone_talk_14|每个泡泡里都藏着一个心愿。|每個泡泡裡都藏著一個心願。|Chaque bulle porte un vœu.|Jede Blase trägt einen Wunsch.|Setiap gelembung membawa harapan.|Каждый пузырёк несёт желание.|Cada bolha carrega um desejo.|Cada burbuja lleva un deseo.
stone_talk_15|嘘……水母们在睡觉。|噓……水母們在睡覺。|Chut… les méduses dorment.|Pst … die Quallen schlafen.|Sst... ubur-ubur sedang tidur.|Тсс… медузы спят.|Psiu… as águas-vivas estão dormindo.|Chis… las medusas duermen.
stone_talk_16|月亮牵引着大海,大海牵引着我。|月亮牽引著大海,大海牽引著我。|La lune attire la mer, et la mer m'attire.|Der Mond zieht das Meer, und das Meer zieht mich.|Bulan menarik laut, dan laut menarikku.|Луна тянет море, а море тянет меня.|A lua puxa o mar, e o mar me puxa.|La luna atrae al mar, y el mar me atrae a mí.
stone_talk_17|一只海鸥叼走了我的念头。|一隻海鷗叼走了我的念頭。|Un goéland m'a volé une pensée.|Eine Möwe hat meinen Gedanken geklaut.|Seekor camar mencuri pikiranku.|Чайка украла мою мысль.|Uma gaivota roubou meu pensamento.|Una gaviota me ha robado un pensamiento.
stone_talk_18|慢也是一种速度。|慢也是一種速度。|Lentement, c'est aussi une vitesse.|Langsam ist auch ein Tempo.|Pelan juga sebuah kecepatan.|Медленно — это тоже скорость.|Devagar também é uma velocidade.|Lento también es una velocidad.
stone_talk_19|我能听见珊瑚礁在呼吸。|我能聽見珊瑚礁在呼吸。|J'entends le récif respirer.|Ich höre das Riff atmen.|Aku bisa mendengar terumbu bernapas.|Я слышу, как дышит риф.|Consigo ouvir o recife respirar.|Oigo respirar al arrecife.
stone_talk_20|深海很安静,但从不空旷。|深海很安靜,但從不空曠。|Les abysses sont calmes, mais jamais vides.|Die Tiefe ist still, aber nie leer.|Laut dalam itu sunyi, tapi tak pernah kosong.|Глубина тиха, но никогда не пуста.|As profundezas são quietas, mas nunca vazias.|Las profundidades son silenciosas, pero nunca están vacías.
stone_talk_21|你给最喜欢的朋友取名字了吗?|你給最喜歡的朋友取名字了嗎?|Tu as donné un nom à ton ami préféré ?|Hast du deinem Lieblingsfreund einen Namen gegeben?|Sudah kamu beri nama teman favoritmu?|Ты дал имя своему любимому другу?|Você deu nome ao seu amigo favorito?|¿Le has puesto nombre a tu amigo favorito?
stone_talk_22|雪花轻轻落在水面上。|雪花輕輕落在水面上。|La neige tombe doucement sur l'eau.|Schnee fällt sanft aufs Wasser.|Salju turun lembut di atas air.|Снег тихо падает на воду.|A neve cai suavemente sobre a água.|La nieve cae suave sobre el agua.
stone_talk_23|我喜欢你点我的方式。|我喜歡你點我的方式。|J'aime ta façon de me toucher.|Ich mag, wie du tippst.|Aku suka caramu mengetuk.|Мне нравится, как ты касаешься.|Gosto do seu jeito de tocar.|Me gusta cómo tocas.
stone_talk_24|让洋流带走你的烦恼吧。|讓洋流帶走你的煩惱吧。|Laisse le courant emporter tes soucis.|Lass die Strömung deine Sorgen forttragen.|Biarkan arus membawa kekhawatiranmu.|Пусть течение унесёт твои тревоги.|Deixe a corrente levar suas preocupações.|Deja que la corriente se lleve tus preocupaciones.
stone_talk_25|下面很远的地方有东西在闪烁。|下面很遠的地方有東西在閃爍。|Quelque chose scintille tout en bas.|Tief unten glitzert etwas.|Ada yang berkilau jauh di bawah.|Что-то мерцает далеко внизу.|Algo cintila lá no fundo.|Algo brilla allá abajo.
stone_talk_26|海豹们向你问好。|海豹們向你問好。|Les phoques te saluent.|Die Robben lassen grüßen.|Anjing laut menyapamu.|Тюлени передают привет.|As focas mandam um oi.|Las focas te saludan.
stone_talk_27|要不要再种一株珊瑚?|要不要再種一株珊瑚?|Encore un corail, peut-être ?|Vielleicht noch eine Koralle?|Satu karang lagi, mungkin?|Может, ещё один коралл?|Mais um coral, quem sabe?|¿Otro coral, quizá?
stone_talk_28|大海记得一切。|大海記得一切。|La mer se souvient de tout.|Das Meer erinnert sich an alles.|Laut mengingat segalanya.|Море помнит всё.|O mar se lembra de tudo.|El mar lo recuerda todo.
stone_talk_29|每升一级,我就更亮一些。|每升一級,我就更亮一些。|Je brille davantage à chaque niveau.|Mit jeder Stufe leuchte ich heller.|Aku bersinar lebih terang setiap naik level.|С каждым уровнем я сияю ярче.|Brilho mais a cada nível.|Brillo más con cada nivel.
stone_talk_30|北风吹来,来杯暖心的茶吧。|北風吹來,來杯暖心的茶吧。|Vent du nord, thé pour l'âme.|Nordwind draußen, Tee für die Seele.|Angin utara datang, teh untuk jiwa.|Северный ветер — чай для души.|Vento do norte, chá para a alma.|Viento del norte, té para el alma.
stone_talk_31|就连冰也会融化成新的东西。|就連冰也會融化成新的東西。|Même la glace fond en quelque chose de neuf.|Selbst Eis schmilzt zu etwas Neuem.|Bahkan es mencair menjadi sesuatu yang baru.|Даже лёд тает во что-то новое.|Até o gelo derrete em algo novo.|Hasta el hielo se derrite en algo nuevo.
stone_talk_32|拍张照片,留住这一刻。|拍張照片,留住這一刻。|Prends une photo, garde l'instant.|Mach ein Foto und halte den Moment fest.|Ambil foto, simpan momennya.|Сделай фото — сохрани момент.|Tire uma foto e guarde o momento.|Haz una foto y guarda el momento.
stone_talk_33|水獭们又手牵手了。|水獺們又手牽手了。|Les loutres se tiennent encore la main.|Die Otter halten sich wieder an den Händen.|Berang-berang bergandengan tangan lagi.|Выдры опять держатся за лапки.|As lontras estão de mãos dadas de novo.|Las nutrias vuelven a ir de la mano.
stone_talk_34|我曾经看到一头鲸鱼在微笑。|我曾經看到一頭鯨魚在微笑。|J'ai vu une baleine sourire, un jour.|Ich habe mal einen Wal lächeln sehen.|Aku pernah melihat paus tersenyum.|Однажды я видел, как улыбается кит.|Uma vez vi uma baleia sorrir.|Una vez vi sonreír a una ballena.
stone_talk_35|耐心孕育珍珠。|耐心孕育珍珠。|La patience fait les perles.|Geduld macht Perlen.|Kesabaran menghasilkan mutiara.|Терпение рождает жемчуг.|A paciência faz pérolas.|La paciencia hace perlas.
stone_talk_36|今晚星星倒映在波浪里。|今晚星星倒映在波浪裡。|Ce soir, les étoiles se reflètent dans les vagues.|Heute Nacht spiegeln sich die Sterne in den Wellen.|Malam ini bintang terpantul di ombak.|Сегодня звёзды отражаются в волнах.|Hoje as estrelas se refletem nas ondas.|Esta noche las estrellas se reflejan en las olas.
stone_talk_37|听……冰在唱歌。|聽……冰在唱歌。|Écoute… la glace chante.|Hör mal … das Eis singt.|Dengar... es sedang bernyanyi.|Послушай… лёд поёт.|Escute… o gelo está cantando.|Escucha… el hielo canta.
stone_talk_38|你的海洋越来越美了。|你的海洋越來越美了。|Ton océan devient magnifique.|Dein Meer wird wunderschön.|Lautmu semakin indah.|Твоё море становится прекрасным.|Seu mar está ficando lindo.|Tu mar se está volviendo precioso.
stone_talk_39|轻轻一点,满满的爱。|輕輕一點,滿滿的愛。|Une petite touche, beaucoup d'amour.|Ein kleiner Tipp, viel Liebe.|Ketukan kecil, cinta yang besar.|Маленькое касание — много любви.|Um toque pequeno, muito amor.|Un toque pequeño, mucho amor.
stone_talk_40|鱼儿们对你很好奇。|魚兒們對你很好奇。|Les poissons sont curieux de toi.|Die Fische sind neugierig auf dich.|Ikan-ikan penasaran denganmu.|Рыбам любопытно, кто ты.|Os peixes estão curiosos com você.|Los peces sienten curiosidad por ti.
stone_talk_41|我是一块石头,但我有一颗心。|我是一塊石頭,但我有一顆心。|Je suis une pierre, mais j'ai un cœur.|Ich bin ein Stein, aber ich habe ein Herz.|Aku batu, tapi aku punya hati.|Я камень, но у меня есть сердце.|Sou uma pedra, mas tenho coração.|Soy una piedra, pero tengo corazón.
stone_talk_42|随涨潮吸气,随海浪呼气。|隨漲潮吸氣,隨海浪呼氣。|Inspire avec la marée, expire avec les vagues.|Atme mit der Flut ein und mit den Wellen aus.|Tarik napas bersama pasang, hembuskan bersama ombak.|Вдох — с приливом, выдох — с волной.|Inspire com a maré, expire com as ondas.|Inspira con la marea, espira con las olas.
stone_talk_43|有些朋友只在安静时才会来。|有些朋友只在安靜時才會來。|Certains amis ne viennent que dans le silence.|Manche Freunde kommen nur, wenn es still ist.|Ada teman yang hanya datang saat kamu tenang.|Некоторые друзья приходят только в тишине.|Alguns amigos só vêm quando está tudo quieto.|Algunos amigos solo vienen cuando hay silencio.
stone_talk_44|极光把海水染成了绿色。|極光把海水染成了綠色。|L'aurore peint l'eau en vert.|Das Polarlicht färbt das Wasser grün.|Aurora mewarnai air menjadi hijau.|Сияние красит воду в зелёный.|A aurora pinta a água de verde.|La aurora tiñe el agua de verde.
stone_talk_45|今天的礼物看过了吗?|今天的禮物看過了嗎?|Tu as regardé tes cadeaux aujourd'hui ?|Hast du heute schon deine Geschenke angesehen?|Sudah cek hadiahmu hari ini?|Ты уже проверил сегодняшние подарки?|Já viu seus presentes hoje?|¿Has mirado tus regalos hoy?
stone_talk_46|珊瑚礁每天都在变大一点。|珊瑚礁每天都在變大一點。|Chaque jour, le récif grandit un peu.|Jeden Tag wird das Riff ein bisschen größer.|Setiap hari terumbu sedikit lebih besar.|С каждым днём риф чуть больше.|A cada dia o recife fica um pouco maior.|Cada día el arrecife es un poco más grande.
stone_talk_47|泡泡!到处都是泡泡!|泡泡!到處都是泡泡!|Des bulles ! Des bulles partout !|Blasen! Überall Blasen!|Gelembung! Gelembung di mana-mana!|Пузырьки! Везде пузырьки!|Bolhas! Bolhas por toda parte!|¡Burbujas! ¡Burbujas por todas partes!
stone_talk_48|深海向你问好。|深海向你問好。|Les abysses te saluent.|Die Tiefe lässt grüßen.|Laut dalam mengirim salam.|Глубина шлёт привет.|As profundezas mandam lembranças.|Las profundidades te saludan.
stone_talk_49|你回来时,我还会在这里。|你回來時,我還會在這裡。|Je serai là quand tu reviendras.|Ich bin hier, wenn du zurückkommst.|Aku akan ada di sini saat kamu kembali.|Я буду здесь, когда ты вернёшься.|Estarei aqui quando você voltar.|Estaré aquí cuando vuelvas.
stone_talk_50|好东西都长得慢。|好東西都長得慢。|Les bonnes choses poussent lentement.|Gute Dinge wachsen langsam.|Hal baik tumbuh perlahan.|Хорошее растёт медленно.|Coisas boas crescem devagar.|Lo bueno crece despacio.
stone_textcode|流明石|流明石|Pierre de Lumen|Lumenstein|Batu Lumen|Камень Люмен|Pedra Lúmen|Piedra Lumen
"""
TABLE += """
tank_desc_1|可容纳 30 位朋友。|可容納 30 位朋友。|De la place pour 30 amis.|Platz für 30 Freunde.|Muat 30 teman.|Места для 30 друзей.|Espaço para 30 amigos.|Sitio para 30 amigos.
tank_desc_2|可容纳 30 位朋友。|可容納 30 位朋友。|De la place pour 30 amis.|Platz für 30 Freunde.|Muat 30 teman.|Места для 30 друзей.|Espaço para 30 amigos.|Sitio para 30 amigos.
tank_desc_3|可容纳 40 位朋友。|可容納 40 位朋友。|De la place pour 40 amis.|Platz für 40 Freunde.|Muat 40 teman.|Места для 40 друзей.|Espaço para 40 amigos.|Sitio para 40 amigos.
tank_desc_4|可容纳 50 位朋友。|可容納 50 位朋友。|De la place pour 50 amis.|Platz für 50 Freunde.|Muat 50 teman.|Места для 50 друзей.|Espaço para 50 amigos.|Sitio para 50 amigos.
tank_name_1|家园海湾|家園海灣|Baie du foyer|Heimatbucht|Teluk Rumah|Родная бухта|Baía de casa|Bahía del hogar
tank_name_2|静谧小湾|靜謐小灣|Crique paisible|Stille Bucht|Teluk Sunyi|Тихая заводь|Enseada tranquila|Cala tranquila
tank_name_3|海带花园|海帶花園|Jardin de varech|Tanggarten|Taman Kelp|Сад ламинарий|Jardim de algas|Jardín de algas
tank_name_4|星光深海|星光深海|Abysses étoilés|Sternenlicht-Tiefe|Laut Dalam Berbintang|Звёздная глубина|Profundezas estreladas|Profundidades estrelladas
text_achievement|目标|目標|Objectifs|Ziele|Tujuan|Цели|Metas|Metas
text_time_hour|{0} 小时|{0} 小時|{0} h|{0} Std.|{0} jam|{0} ч|{0} h|{0} h
textlog_couplephoto|好可爱的一对!|好可愛的一對!|Un joli duo !|Ein hübsches Paar!|Pasangan yang manis!|Чудесная пара!|Um casal adorável!|¡Qué pareja tan bonita!
textlog_fishcreate|{0} 加入了!|{0} 加入了!|{0} vous rejoint !|{0} ist dabei!|{0} telah bergabung!|{0} с нами!|{0} chegou!|¡{0} se ha unido!
textlog_purchase_artifact|{0} 已苏醒|{0} 已甦醒|{0} s'est éveillé|{0} ist erwacht|{0} terbangun|{0} пробуждается|{0} despertou|{0} ha despertado
textlog_purchase_levelup|{0} 已升级|{0} 已升級|{0} monte de niveau|{0} aufgewertet|{0} naik level|{0}: новый уровень|{0} subiu de nível|{0} ha subido de nivel
textlog_purchase_pearl|获得 {0} 颗珍珠|獲得 {0} 顆珍珠|{0} perles reçues|{0} Perlen erhalten|{0} mutiara diterima|Получено жемчужин: {0}|{0} pérolas recebidas|{0} perlas recibidas
textlog_purchase_vital|获得 {0} 活力|獲得 {0} 活力|{0} de vitalité reçue|{0} Lebenskraft erhalten|{0} vitalitas diterima|Получено жизненной силы: {0}|{0} de vitalidade recebida|{0} de vitalidad recibida
textlog_useskill|{0} 已发动|{0} 已發動|{0} activé|{0} gestartet|{0} dimulai|{0}: запущено|{0} ativado|{0} activado
textlog_vitalbonus|奖励!+{0}%|獎勵!+{0}%|Bonus ! +{0} %|Bonus! +{0} %|Bonus! +{0}%|Бонус! +{0}%|Bônus! +{0}%|¡Bonus! +{0}%
title_termsagree_gdpr|你的隐私|你的隱私|Votre vie privée|Deine Privatsphäre|Privasimu|Ваша конфиденциальность|Sua privacidade|Tu privacidad
title_termsagree_internal|下水之前|下水之前|Avant de plonger|Bevor du eintauchst|Sebelum menyelam|Перед погружением|Antes de mergulhar|Antes de sumergirte
tutorial_101_01|完成目标可获得珍珠。去看看吧!|完成目標可獲得珍珠。去看看吧!|Les objectifs rapportent des perles. Jetez un œil !|Ziele bringen Perlen. Sieh mal nach!|Tujuan memberimu mutiara. Lihat yuk!|За цели дают жемчуг. Загляните!|Metas dão pérolas. Dê uma olhada!|Las metas dan perlas. ¡Échales un vistazo!
tutorial_101_02|在这里领取已完成目标的奖励。|在這裡領取已完成目標的獎勵。|Récupérez ici la récompense d'un objectif atteint.|Hol dir hier die Belohnung eines erreichten Ziels.|Klaim tujuan yang selesai di sini.|Здесь забирайте награду за выполненную цель.|Resgate aqui uma meta concluída.|Reclama aquí una meta cumplida.
tutorial_1_02|流明石睡着了。我们轻轻地唤醒它吧。|流明石睡著了。我們輕輕地喚醒它吧。|La Pierre de Lumen dort. Réveillons-la doucement.|Der Lumenstein schläft. Wecken wir ihn sanft.|Batu Lumen sedang tidur. Ayo bangunkan dengan lembut.|Камень Люмен спит. Давайте осторожно его разбудим.|A Pedra Lúmen está dormindo. Vamos acordá-la com carinho.|La Piedra Lumen duerme. Despertémosla con suavidad.
tutorial_1_03|点击石头!({0}/10)|點擊石頭!({0}/10)|Touchez la pierre ! ({0}/10)|Tippe auf den Stein! ({0}/10)|Ketuk batunya! ({0}/10)|Коснитесь камня! ({0}/10)|Toque na pedra! ({0}/10)|¡Toca la piedra! ({0}/10)
tutorial_1_05|每次点击都会获得活力,可以在这里查看。|每次點擊都會獲得活力,可以在這裡查看。|Chaque touche donne de la vitalité. Elle s'affiche ici.|Jeder Tipp bringt Lebenskraft. Du siehst sie hier.|Setiap ketukan memberi vitalitas. Lihat di sini.|Каждое касание даёт жизненную силу. Она видна здесь.|Cada toque dá vitalidade. Você a vê aqui.|Cada toque da vitalidad. Puedes verla aquí.
tutorial_1_06|打开菜单,让你的大海成长。|打開選單,讓你的大海成長。|Ouvrez le menu pour faire grandir votre océan.|Öffne das Menü, um dein Meer wachsen zu lassen.|Buka menu untuk menumbuhkan lautmu.|Откройте меню, чтобы растить своё море.|Abra o menu para fazer seu mar crescer.|Abre el menú para hacer crecer tu mar.
tutorial_1_07|提升石头等级,每次点击都会更强。|提升石頭等級,每次點擊都會更強。|Montez la pierre de niveau : chaque touche devient plus forte.|Werte den Stein auf: Jeder Tipp wird stärker.|Naikkan level batu: setiap ketukan jadi lebih kuat.|Улучшайте камень: каждое касание станет сильнее.|Suba o nível da pedra: cada toque fica mais forte.|Sube de nivel la piedra: cada toque será más fuerte.
tutorial_1_08|石头成长后会解锁技能。多多使用吧!|石頭成長後會解鎖技能。多多使用吧!|Les compétences se débloquent quand la pierre grandit. Utilisez-les souvent !|Mit dem Stein wachsen Fähigkeiten. Nutze sie oft!|Keahlian terbuka saat batu tumbuh. Sering-seringlah pakai!|Навыки открываются по мере роста камня. Используйте их почаще!|Habilidades se desbloqueiam conforme a pedra cresce. Use-as sempre!|Las habilidades se desbloquean al crecer la piedra. ¡Úsalas a menudo!
tutorial_1_09|现在来种一株珊瑚吧。|現在來種一株珊瑚吧。|Plantons maintenant un corail.|Jetzt pflanzen wir eine Koralle.|Sekarang ayo tanam karang.|А теперь посадим коралл.|Agora vamos plantar um coral.|Ahora plantemos un coral.
tutorial_1_10|珊瑚每秒都会产出活力,休息时也一样。|珊瑚每秒都會產出活力,休息時也一樣。|Les coraux donnent de la vitalité chaque seconde, même pendant votre repos.|Korallen geben jede Sekunde Lebenskraft, auch wenn du ruhst.|Karang memberi vitalitas tiap detik, bahkan saat kamu beristirahat.|Кораллы дают жизненную силу каждую секунду, даже пока вы отдыхаете.|Os corais dão vitalidade a cada segundo, mesmo enquanto você descansa.|Los corales dan vitalidad cada segundo, incluso mientras descansas.
tutorial_1_11|你的第一株珊瑚正在生长!|你的第一株珊瑚正在生長!|Votre premier corail pousse !|Deine erste Koralle wächst!|Karang pertamamu sedang tumbuh!|Ваш первый коралл растёт!|Seu primeiro coral está crescendo!|¡Tu primer coral está creciendo!
tutorial_1_12|提升珊瑚等级,赚得更多。|提升珊瑚等級,賺得更多。|Montez le corail de niveau pour gagner encore plus.|Werte die Koralle auf, um noch mehr zu verdienen.|Naikkan level karang untuk mendapat lebih banyak.|Улучшайте коралл, чтобы получать ещё больше.|Suba o nível do coral para ganhar ainda mais.|Sube de nivel el coral para ganar aún más.
tutorial_1_13|朋友们正等着加入你。|朋友們正等著加入你。|Des amis attendent de vous rejoindre.|Freunde warten darauf, zu dir zu kommen.|Teman-teman menunggu untuk bergabung.|Друзья ждут, чтобы присоединиться к вам.|Amigos estão esperando para se juntar a você.|Hay amigos esperando para unirse a ti.
tutorial_1_14|用活力邀请你的第一位朋友。|用活力邀請你的第一位朋友。|Invitez votre premier ami avec de la vitalité.|Lade deinen ersten Freund mit Lebenskraft ein.|Undang teman pertamamu dengan vitalitas.|Пригласите первого друга за жизненную силу.|Convide seu primeiro amigo com vitalidade.|Invita a tu primer amigo con vitalidad.
tutorial_1_15|新朋友正在赶来……|新朋友正在趕來……|Un nouvel ami arrive…|Ein neuer Freund ist unterwegs …|Teman baru sedang dalam perjalanan...|Новый друг уже в пути…|Um novo amigo está a caminho…|Un nuevo amigo está en camino…
tutorial_1_16|给你的新朋友拍张照吧。|給你的新朋友拍張照吧。|Prenez une photo de votre nouvel ami.|Mach ein Foto von deinem neuen Freund.|Ambil foto teman barumu.|Сфотографируйте нового друга.|Tire uma foto do seu novo amigo.|Haz una foto de tu nuevo amigo.
tutorial_1_17|真好看!我们回到大海吧。|真好看!我們回到大海吧。|Magnifique ! Retournons à l'océan.|Wunderschön! Zurück zum Meer.|Indah sekali! Ayo kembali ke laut.|Прелесть! Возвращаемся в море.|Que lindo! Vamos voltar ao mar.|¡Precioso! Volvamos al mar.
tutorial_1_18|你的大海苏醒了。按自己的节奏让它成长吧。|你的大海甦醒了。按自己的節奏讓它成長吧。|Votre océan s'est éveillé. Faites-le grandir à votre rythme.|Dein Meer ist erwacht. Lass es in deinem Tempo wachsen.|Lautmu telah bangun. Tumbuhkan sesuai iramamu.|Ваше море проснулось. Растите его в своём темпе.|Seu mar despertou. Faça-o crescer no seu ritmo.|Tu mar ha despertado. Hazlo crecer a tu ritmo.
tutorial_201_01|一位隐藏的朋友出现了!|一位隱藏的朋友出現了!|Un ami caché est apparu !|Ein versteckter Freund ist aufgetaucht!|Teman tersembunyi muncul!|Появился скрытый друг!|Um amigo oculto apareceu!|¡Ha aparecido un amigo oculto!
tutorial_201_02|隐藏的朋友都在这里。满足它们的心愿就能解锁。|隱藏的朋友都在這裡。滿足牠們的心願就能解鎖。|Les amis cachés sont listés ici. Exaucez leurs souhaits pour les débloquer.|Hier stehen die versteckten Freunde. Erfülle ihre Wünsche, um sie freizuschalten.|Teman tersembunyi ada di sini. Penuhi harapan mereka untuk membukanya.|Здесь собраны скрытые друзья. Исполните их желания, чтобы открыть их.|Os amigos ocultos ficam aqui. Realize seus desejos para desbloqueá-los.|Aquí están los amigos ocultos. Cumple sus deseos para desbloquearlos.
tutorial_301_01|点这里即可自由环视四周。|點這裡即可自由環視四周。|Touchez ici pour regarder librement autour de vous.|Tippe hier, um dich frei umzusehen.|Ketuk di sini untuk melihat sekeliling dengan bebas.|Нажмите здесь, чтобы свободно осматриваться.|Toque aqui para olhar em volta à vontade.|Toca aquí para mirar alrededor libremente.
tutorial_301_02|拖动可旋转视角,双指捏合可缩放。|拖曳可旋轉視角,雙指捏合可縮放。|Faites glisser pour tourner la vue, pincez pour zoomer.|Ziehen dreht die Ansicht, Zusammenziehen zoomt.|Seret untuk memutar tampilan, cubit untuk zoom.|Тяните, чтобы вращать вид, сводите пальцы для масштаба.|Arraste para girar a vista e faça pinça para zoom.|Arrastra para girar la vista y pellizca para hacer zoom.
tutorial_301_03|点这里让视角回到石头。|點這裡讓視角回到石頭。|Touchez ici pour ramener la vue sur la pierre.|Tippe hier, um die Ansicht zum Stein zurückzubringen.|Ketuk di sini untuk kembali ke batu.|Нажмите здесь, чтобы вернуть вид к камню.|Toque aqui para voltar a vista para a pedra.|Toca aquí para volver la vista a la piedra.
tutorial_401_01|礼包里有特别的礼物。|禮包裡有特別的禮物。|Les packs contiennent des cadeaux spéciaux.|Pakete enthalten besondere Geschenke.|Paket berisi hadiah istimewa.|В наборах особые подарки.|Pacotes trazem presentes especiais.|Los packs traen regalos especiales.
tutorial_401_02|角色会带来持久的加成。|角色會帶來持久的加成。|Les personnages offrent des bonus durables.|Charaktere bringen dauerhafte Boni.|Karakter memberi bonus yang bertahan lama.|Персонажи дают постоянные бонусы.|Personagens trazem bônus duradouros.|Los personajes dan bonificaciones duraderas.
tutorial_skip_btn|跳过|跳過|Passer|Überspringen|Lewati|Пропустить|Pular|Saltar
tutorial_skip_desc|要跳过教程吗?|要跳過教學嗎?|Passer le tutoriel ?|Tutorial überspringen?|Lewati tutorial?|Пропустить обучение?|Pular o tutorial?|¿Saltar el tutorial?
"""


def _read_table(text):
    for line in text.split("\n"):
        if not line.strip():
            continue
        cells = [c.replace("\\n", "\n") for c in line.split("|")]
        key, texts = cells[0], cells[1:]
        if len(texts) not in (8, 10) or key in TRANSLATIONS:
            raise SystemExit(f"texts_languages: bad or repeated line for {key}")
        out = dict(zip(L, texts[:8]))
        if len(texts) == 10:
            out["ko"], out["ja"] = texts[8], texts[9]
        TRANSLATIONS[key] = out


_read_table(TABLE)
