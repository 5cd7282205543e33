#pragma once

class SayfaKaydi;
class UygulamaBaglami;

// Every module's pages, buttons and timers, and the program's own tool buttons. A new
// module's registration is called here; a new page of a module goes in its own file.
void ModulleriKaydet(SayfaKaydi &kayit, UygulamaBaglami &baglam);
