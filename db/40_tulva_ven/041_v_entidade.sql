-- The entities the sales side may use (the active ones).
CREATE OR REPLACE VIEW tulva_ven.v_entidade AS
  SELECT e.id_entidade, e.nome FROM tulva_ven.entidade e WHERE coalesce(e.ativa, 1) = 1;
