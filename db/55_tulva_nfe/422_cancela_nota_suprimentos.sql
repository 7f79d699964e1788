-- What the entry-note console's print and cancel commands read and call: the setting naming the
-- configured entry-note print routine, and TULVA_MAT.PKG_NOTA_ENTRADA.CANCELA_NOTA_SUPRIMENTOS,
-- stand-in: the note's situation to "C" (the system's package also reverses its postings).
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS imprime_nota_entrada varchar(100);

CREATE SCHEMA IF NOT EXISTS tulva_mat_pkg_nota_entrada;
CREATE OR REPLACE PROCEDURE tulva_mat_pkg_nota_entrada.cancela_nota_suprimentos(p_sequencial_nota numeric)
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE tulva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = p_sequencial_nota;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Nota de entrada % não encontrada', p_sequencial_nota;
  END IF;
END
$$;
