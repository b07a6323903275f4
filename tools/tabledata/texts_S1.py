"""Texts of the sandbox store's purchase dialog."""

TEXTS = {
    "store_dialog_title": {
        "en": "Sandbox store", "zh-Hans": "沙盒商店", "zh-Hant": "沙盒商店", "fr": "Boutique de test",
        "de": "Test-Shop", "id": "Toko uji coba", "ru": "Тестовый магазин", "ko": "샌드박스 스토어",
        "ja": "サンドボックスストア", "pt-BR": "Loja de testes", "es": "Tienda de pruebas",
    },
    "store_dialog_note": {
        "en": "A local test purchase: no money is charged.",
        "zh-Hans": "本地测试购买：不会扣费。",
        "zh-Hant": "本機測試購買：不會扣款。",
        "fr": "Achat de test local : aucun paiement n'est débité.",
        "de": "Lokaler Testkauf: Es wird nichts berechnet.",
        "id": "Pembelian uji coba lokal: tidak ada biaya yang ditagih.",
        "ru": "Локальная тестовая покупка: деньги не списываются.",
        "ko": "로컬 테스트 구매입니다. 요금이 청구되지 않습니다.",
        "ja": "ローカルのテスト購入です。料金はかかりません。",
        "pt-BR": "Compra de teste local: nada é cobrado.",
        "es": "Compra de prueba local: no se cobra nada.",
    },
    "store_dialog_buy": {
        "en": "Buy", "zh-Hans": "购买", "zh-Hant": "購買", "fr": "Acheter", "de": "Kaufen", "id": "Beli",
        "ru": "Купить", "ko": "구매", "ja": "購入", "pt-BR": "Comprar", "es": "Comprar",
    },
    "store_dialog_cancel": {
        "en": "Cancel", "zh-Hans": "取消", "zh-Hant": "取消", "fr": "Annuler", "de": "Abbrechen", "id": "Batal",
        "ru": "Отмена", "ko": "취소", "ja": "キャンセル", "pt-BR": "Cancelar", "es": "Cancelar",
    },
    "store_dialog_fail": {
        "en": "Decline", "zh-Hans": "支付失败", "zh-Hant": "付款失敗", "fr": "Refuser", "de": "Ablehnen",
        "id": "Tolak", "ru": "Отклонить", "ko": "결제 실패", "ja": "決済失敗", "pt-BR": "Recusar",
        "es": "Rechazar",
    },
}
