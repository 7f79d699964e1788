-- Objects of tulva_fin that read the other schemas' tables, made once they all exist.

-- The electronic payments with their company, account and paying bank, as the payment window
-- lists them.
CREATE VIEW tulva_fin.v_pagamento_eletronico AS
  SELECT p.sequencial_pagamento, p.codigo_empresa, p.sequencial_conta_corrente, p.numero_pagamento,
         p.data_pagamento, p.tipo, p.situacao, p.nome_arquivo,
         e.razao_social AS razao_social_empresa,
         a.codigo_banco, b.nome AS nome_banco, b.leiaute_pagfor,
         c.numero_conta, c.nome AS nome_conta,
         CASE WHEN EXISTS (SELECT 1
                             FROM tulva_fin.item_pagamento_eletronico i
                             JOIN tulva_fin.titulo_pagar_modalidade m ON m.id_titulo_pagar_modalidade = i.id_titulo_pagar_modalidade
                            WHERE i.sequencial_pagamento = p.sequencial_pagamento
                              AND m.modalidade_pagamento IN ('45', '47'))
              THEN 1 ELSE 0 END AS remessa_pix,
         (SELECT count(*) FROM tulva_fin.item_pagamento_eletronico i WHERE i.sequencial_pagamento = p.sequencial_pagamento)
         + (SELECT count(*) FROM tulva_fin.item_pagamento_transferencia x WHERE x.sequencial_pagamento = p.sequencial_pagamento)
           AS quantidade_itens
    FROM tulva_fin.pagamento_eletronico p
    JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
    JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
    JOIN tulva_fin.banco b ON b.codigo_banco = a.codigo_banco;
