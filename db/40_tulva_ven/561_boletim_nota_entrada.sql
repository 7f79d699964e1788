-- The return bulletins an entry note links: the company and client a bulletin is offered by, and
-- its open state (NOTA_ENTRADA 0, no linked note).
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_aberto ON tulva_ven.boletim_ocorrencia_dev (codigo_empresa, codigo_cliente)
  WHERE COALESCE(nota_entrada, 0) = 0;
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim ON tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev);
