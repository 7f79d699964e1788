-- The collection instructions a goods return made, one row each (the instructions window relates
-- every instruction it confirms to the return in progress).
CREATE TABLE tulva_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric NOT NULL,
  sequencial_instrucao_receber numeric NOT NULL,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);

-- TULVA_VEN.PKG_DEVOLUCAO_PEDIDO, stand-in; the return's own routine comes with the return run.
CREATE SCHEMA IF NOT EXISTS tulva_ven_pkg_devolucao_pedido;

-- RELACIONA_INSTRUCAO: the instruction belongs to the return.
CREATE PROCEDURE tulva_ven_pkg_devolucao_pedido.relaciona_instrucao(p_id_devolucao_pedido numeric,
                                                                     p_sequencial_instrucao_receber numeric)
LANGUAGE sql AS $$
  INSERT INTO tulva_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber)
  VALUES (p_id_devolucao_pedido, p_sequencial_instrucao_receber)
  ON CONFLICT DO NOTHING;
$$;
