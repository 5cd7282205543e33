-- PARAMS: CARIKOD text, PLASIYERMI text, PLASIYERKODU text, TERMINALNO integer, TUMU integer
-- "Sepet Sil": removes one user's basket, or with TUMU the customer's whole basket. The
-- page has logged the lines it showed before it calls this.
DELETE FROM tb_sepet
WHERE cari_kodu = :CARIKOD
  AND (COALESCE(:TUMU, 0) <> 0
       OR (plasiyermi = COALESCE(:PLASIYERMI, '') AND plasiyer_kodu = COALESCE(:PLASIYERKODU, '')
           AND terminal_no = :TERMINALNO));
