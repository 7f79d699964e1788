-- What the NF-e cancellation writes on a note: the cancellation event's XML (memo) and the
-- justification a note may carry; and the note package's cancellation, a stand-in that records
-- its call with every value it was given (PKG_NOTA_FISCAL_CHAMADA, argument
-- reimprime|justificativa|data|motivo|recepcao|pedido destino|usuario), raises a
-- PKG_NOTA_FISCAL_FALHA row's message and marks the note's outgoing row cancelled (SITUACAO "C").
-- Stock, titles and orders belong to the database.
ALTER TABLE tulva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS xml_cancelamento           text,
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(256);

CREATE PROCEDURE tulva_nfe_pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_reimprime_nota numeric,
                                                       p_justificativa varchar, p_data_cancelamento timestamp,
                                                       p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric,
                                                       p_sequencia_pedido_destino numeric)
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM tulva_nfe.pkg_nota_fiscal_registra('cancelar_nfe', p_id_nota_fiscal,
    concat_ws('|', coalesce(p_reimprime_nota::text, ''), coalesce(p_justificativa, ''),
              coalesce(to_char(p_data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), ''), coalesce(p_motivo_cancelamento, ''),
              coalesce(p_id_recepcao_fisica::text, 'NULL'), coalesce(p_sequencia_pedido_destino::text, 'NULL'),
              coalesce(tulva_pkg_tulva.get_usuario(), '')));
  UPDATE tulva_nfe.nota_fiscal SET usuario_cancelamento = tulva_pkg_tulva.get_usuario()
   WHERE id_nota_fiscal = p_id_nota_fiscal;
  -- The outgoing note goes with its NF-e (what the steps after a cancellation read).
  UPDATE tulva_mat.nota_saida SET situacao = 'C' WHERE id_nota_fiscal = p_id_nota_fiscal;
END $$;
ALTER TABLE tulva_nfe.pkg_nota_fiscal_chamada ALTER COLUMN argumento TYPE varchar(1000);
