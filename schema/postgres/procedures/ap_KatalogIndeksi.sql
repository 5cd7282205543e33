-- PARAMS:
-- Ends a catalogue load (see tb_toplu_yukleme): builds the search rows (with their indexes,
-- af_KatalogIndeksiYenile), the result summaries of every part from their views and the
-- dictionary's lookup (a load may have written the dictionary without its trigger), and
-- takes the load's row away so that they are kept up part by part again.
SELECT af_KatalogIndeksiYenile();
SELECT af_RobotKelimeYenile();
DELETE FROM tb_stokozet;
INSERT INTO tb_stokozet (stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto)
SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto FROM vw_stokozet;
DELETE FROM tb_toplu_yukleme
