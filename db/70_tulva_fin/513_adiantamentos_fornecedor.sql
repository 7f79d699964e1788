-- What a supplier advance (a payable of origin A or T) has already given back: the settlements of
-- other payables that took from it, and what its reimbursement receivables have received. The
-- import's advances query takes both off the advance's value.

-- The settlements are tulva_fin.pagamento_tit_com_adiantamento (512): valor_pago is what each
-- settlement took from the advance's title.
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_adiantamento
  ON tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_adiantamento);

-- TULVA_FIN.PKG_TITULO_PAGAR.ValorCompensacaoAdiantamento: what settlements paid with the advance
-- whose payable is the given title.
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_titulo_pagar;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_titulo_pagar.valorcompensacaoadiantamento(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(p.valor_pago), 0)
    FROM tulva_fin.pagamento_tit_com_adiantamento p
   WHERE p.sequencial_titulo_adiantamento = p_titulo
$$;

-- TULVA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO: what the advance's reimbursement
-- receivables (ADIANTAMENTO_RESARCIMENTO) have received.
CREATE SCHEMA IF NOT EXISTS tulva_fin_pkg_adiantamento_fornecedor;
CREATE OR REPLACE FUNCTION tulva_fin_pkg_adiantamento_fornecedor.valor_ressarcimento(p_id_adiantamento numeric)
RETURNS numeric LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(tulva_fin_pkg_titulo_receber.valor_recebido(r.sequencial_titulo_receber)), 0)
    FROM tulva_fin.adiantamento_resarcimento r
   WHERE r.id_adiantamento_fornecedor = p_id_adiantamento
$$;
