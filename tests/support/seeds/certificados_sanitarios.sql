-- After `notas_manuais_certificados`: the sanitary certificates' products and the sender company
-- of the plant-word rule. Products 10850-10871 ("PRODUTO CERTIFICADO 01" to "22", edible, in
-- boxes) for the notes the certificate tests give one item a product; company 3, whose legal
-- name a certificate prints as sender when the note's company is the plant word.
INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, cidade, uf)
VALUES (3, 'Quen Dal Alimentos Ltda', '33.444.555/0001-66', 'J', 'Ponta Pora', 'MS')
ON CONFLICT (codigo_empresa) DO NOTHING;
INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, comestivel, descricao_certificado, especie_volume)
SELECT 10849 + g, 10849 + g, 'Produto ' || g, 1, 'PRODUTO CERTIFICADO ' || lpad(g::text, 2, '0'), 'CAIXAS'
  FROM generate_series(1, 22) g;
