-- A vehicle or a campaign moved from one part to another refreshes both parts' search rows
-- and result summaries; before, only added and removed ones were followed, and a moved one
-- left both parts' tags and summaries behind.

CREATE TRIGGER tr_stokarac_arama_degistir AFTER UPDATE OF STOK_KODU, ARAC_ID ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama
  WHERE rowid IN (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu IN (old.STOK_KODU, new.STOK_KODU));
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id
  WHERE s.stok_kodu IN (old.STOK_KODU, new.STOK_KODU);
END;

CREATE TRIGGER tr_stokarac_ozet_degistir AFTER UPDATE OF STOK_KODU, ARAC_ID ON TB_STOKARAC
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  INSERT OR REPLACE INTO tb_stokozet
  SELECT stok_id, arac_marka, resim, muadil_id, tamamlayici, kampanya, kampanya_fiat, kampanya_iskonto
  FROM vw_stokozet WHERE stok_kodu IN (old.STOK_KODU, new.STOK_KODU);
END;

CREATE TRIGGER tr_kampanya_arama_degistir AFTER UPDATE OF STOK_KODU ON TB_KAMPANYA
WHEN NOT EXISTS (SELECT 1 FROM tb_toplu_yukleme)
BEGIN
  DELETE FROM tb_stokarama
  WHERE rowid IN (SELECT stok_id FROM tb_stoksabit WHERE stok_kodu IN (old.STOK_KODU, new.STOK_KODU));
  INSERT INTO tb_stokarama (rowid, kod, ad, etiket)
  SELECT v.stok_id, v.kod, v.ad, v.etiket
  FROM tb_stoksabit s JOIN vw_stokarama v ON v.stok_id = s.stok_id
  WHERE s.stok_kodu IN (old.STOK_KODU, new.STOK_KODU);
END;
