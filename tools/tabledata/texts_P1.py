"""Texts of photo mode."""

TEXTS = {
    "photo_save_fail_folder": {
        "en": "The photo could not be saved: the pictures folder cannot be written.",
        "zh-Hans": "无法保存照片：图片文件夹无法写入。",
        "zh-Hant": "無法儲存照片：圖片資料夾無法寫入。",
        "fr": "Impossible d'enregistrer la photo : le dossier Images n'est pas accessible en écriture.",
        "de": "Das Foto konnte nicht gespeichert werden: In den Bilderordner kann nicht geschrieben werden.",
        "id": "Foto tidak dapat disimpan: folder gambar tidak dapat ditulisi.",
        "ru": "Не удалось сохранить фото: нет доступа на запись в папку изображений.",
        "ko": "사진을 저장하지 못했어요. 사진 폴더에 쓸 수 없어요.",
        "ja": "写真を保存できませんでした。画像フォルダーに書き込めません。",
        "pt-BR": "Não foi possível salvar a foto: a pasta de imagens não permite gravação.",
        "es": "No se pudo guardar la foto: no se puede escribir en la carpeta de imágenes.",
    },
}
