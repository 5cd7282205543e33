#pragma once

class SayfaKaydi;

// The distributor's notices, banners and scrolling texts, built with the window and
// started after the login as the server settings switch them on; the toolbar's message
// list and requests. The top banner goes onto the search page, so this comes after it.
void MesajlariKaydet(SayfaKaydi &kayit);
