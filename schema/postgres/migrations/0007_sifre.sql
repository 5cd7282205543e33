-- Changing a user's own password goes through a procedure, so that the program never reads
-- or writes the stored digests itself.
-- PROCEDURES: ap_SifreDegistir

-- The workstations may not read the digests, so the check of the old one and the writing
-- of the new one run with the owner's rights, and only here. The answer tells no more
-- than the change itself: 0 changed, 1 the old password is wrong (also for an unknown
-- salesman), 2 no customer record, 3 a terminal without a password column. The customer's
-- column is chosen from the checked terminal number, never from text. Login codes are
-- found however they were typed, as at the login.
CREATE FUNCTION af_SifreDegistir(p_kod text, p_plasiyermi integer, p_terminal_no integer, p_eski text, p_yeni text)
RETURNS integer
LANGUAGE plpgsql VOLATILE SECURITY DEFINER
SET search_path = public, pg_temp
AS $$
BEGIN
  IF COALESCE(p_plasiyermi, 0) <> 0 THEN
    UPDATE tb_plasiyer SET sifre = p_yeni
     WHERE plasiyer_giris_kodu = p_kod AND sifre = p_eski;
    RETURN CASE WHEN FOUND THEN 0 ELSE 1 END;
  END IF;
  IF p_terminal_no IS NULL OR p_terminal_no NOT BETWEEN 1 AND 5 THEN
    RETURN 3;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM tb_carisabit WHERE cari_kod = p_kod) THEN
    RETURN 2;
  END IF;
  UPDATE tb_carisabit
     SET sifre1 = CASE p_terminal_no WHEN 1 THEN p_yeni ELSE sifre1 END,
         sifre2 = CASE p_terminal_no WHEN 2 THEN p_yeni ELSE sifre2 END,
         sifre3 = CASE p_terminal_no WHEN 3 THEN p_yeni ELSE sifre3 END,
         sifre4 = CASE p_terminal_no WHEN 4 THEN p_yeni ELSE sifre4 END,
         sifre5 = CASE p_terminal_no WHEN 5 THEN p_yeni ELSE sifre5 END
   WHERE cari_kod = p_kod
     AND CASE p_terminal_no WHEN 1 THEN sifre1 WHEN 2 THEN sifre2 WHEN 3 THEN sifre3
                            WHEN 4 THEN sifre4 WHEN 5 THEN sifre5 END = p_eski;
  RETURN CASE WHEN FOUND THEN 0 ELSE 1 END;
END
$$;
-- Only the roles the grants name may change passwords.
REVOKE ALL ON FUNCTION af_SifreDegistir(text, integer, integer, text, text) FROM PUBLIC;
