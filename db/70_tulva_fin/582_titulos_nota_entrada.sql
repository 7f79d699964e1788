-- What the entry note's instalments command reads and calls beside the payables: a company's
-- numbering rule of the titles it makes (PARAMETRO_MATERIAIS.COMPLEMENTO_TITULO: 1 adds the
-- instalment's order to the number, TULVA_FIN.COMPLEMENTO_TITULO), the switch that saves a
-- prepared title at once (CONFIG_TULVA.INSERE_TITULO_AUTOMATICO_NF), and the tax titles' due dates
-- after a title of the note goes.
ALTER TABLE tulva_mat.parametro_materiais ADD COLUMN IF NOT EXISTS complemento_titulo numeric(1) DEFAULT 0;
ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS insere_titulo_automatico_nf numeric(1) DEFAULT 0;

-- TULVA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO: the open withheld-tax titles of the
-- note in the given company (all its tax lines', or only the given line's) fall due no earlier
-- than the latest due date of the note's other open titles of that company; a Null company
-- touches nothing. It commits nothing: it runs inside its caller's unit.
CREATE OR REPLACE PROCEDURE tulva_fin_pkg_titulo_pagar.atualizaimpostotitulodatapgto(
  p_sequencial_nota_entrada numeric, p_seq_tributacao_entrada numeric, p_codigo_empresa numeric)
LANGUAGE plpgsql AS $$
DECLARE
  v_ultimo date;
BEGIN
  IF p_codigo_empresa IS NULL THEN
    RETURN;
  END IF;
  SELECT max(t.data_vencimento) INTO v_ultimo
    FROM tulva_fin.titulo_pagar t
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.codigo_empresa = p_codigo_empresa
     AND t.sequencial_tributacao_entrada IS NULL
     AND COALESCE(t.valor_pago, 0) = 0;
  IF v_ultimo IS NULL THEN
    RETURN;
  END IF;
  UPDATE tulva_fin.titulo_pagar t
     SET data_vencimento = v_ultimo
   WHERE t.sequencial_nota_entrada = p_sequencial_nota_entrada
     AND t.codigo_empresa = p_codigo_empresa
     AND t.sequencial_tributacao_entrada IS NOT NULL
     AND (p_seq_tributacao_entrada IS NULL OR t.sequencial_tributacao_entrada = p_seq_tributacao_entrada)
     AND COALESCE(t.valor_pago, 0) = 0
     AND t.data_vencimento < v_ultimo;
END $$;
