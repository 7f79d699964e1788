-- After notas_entrada: destined documents of company 81 for the manifest and the download, none
-- of them in an entry note and none with a manifest event yet, in each download state.
INSERT INTO tulva_fis.mde_consultaretorno
       (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
        handle, tipo_consulta, xml_download, arquivo_xml_invalido, cienciaoperacao_confirmada)
VALUES (14161, 81, '{{chave 50 2612 22810001000134 55 1 14161 1 14161}}', 'AUTORIZADA', '1', 14161, '22810001000134', 'Insumos Pantanal Ltda', 510.00, date_trunc('day', localtimestamp) - interval '17 days' + time '09:00', 14161, 'NFE', 'N', 'N', 'N'),
       (14162, 81, '{{chave 50 2612 22810001000134 55 1 14162 1 14162}}', 'AUTORIZADA', '1', 14162, '22810001000134', 'Insumos Pantanal Ltda', 520.00, date_trunc('day', localtimestamp) - interval '17 days' + time '09:10', 14162, 'NFE', 'N', 'N', 'N'),
       (14163, 81, '{{chave 50 2612 22830003000195 55 1 14163 1 14163}}', 'AUTORIZADA', '1', 14163, '22830003000195', 'Embalagens Norte Ltda', 530.00, date_trunc('day', localtimestamp) - interval '17 days' + time '09:20', 14163, 'NFE', 'N', 'N', 'N'),
       (14164, 81, '{{chave 35 2612 22820002000160 57 1 14164 1 14164}}', 'AUTORIZADA', '1', 14164, '22820002000160', 'Transportadora Rota Sul Ltda', NULL, date_trunc('day', localtimestamp) - interval '17 days' + time '09:30', 14164, 'CTE', 'N', 'N', 'N'),
       (14165, 81, '{{chave 50 2605 22810001000134 55 1 14165 1 14165}}', 'AUTORIZADA', '1', 14165, '22810001000134', 'Insumos Pantanal Ltda', 550.00, date_trunc('day', localtimestamp) - interval '7 months' + time '09:00', 14165, 'NFE', 'N', 'N', 'N'),
       (14166, 81, '{{chave 50 2612 22810001000134 55 1 14166 1 14166}}', 'AUTORIZADA', '1', 14166, '22810001000134', 'Insumos Pantanal Ltda', 560.00, date_trunc('day', localtimestamp) - interval '17 days' + time '09:50', 14166, 'NFE', 'S', 'N', 'N'),
       (14167, 81, '{{chave 50 2612 22830003000195 55 1 14167 1 14167}}', 'AUTORIZADA', '1', 14167, '22830003000195', 'Embalagens Norte Ltda', 570.00, date_trunc('day', localtimestamp) - interval '17 days' + time '10:00', 14167, 'NFE', 'N', 'N', 'N'),
       (14168, 81, '{{chave 50 2612 22830003000195 55 1 14168 1 14168}}', 'CANCELADA', '1', 14168, '22830003000195', 'Embalagens Norte Ltda', 580.00, date_trunc('day', localtimestamp) - interval '17 days' + time '10:10', 14168, 'NFE', 'N', 'N', 'N');
UPDATE tulva_fis.mde_consultaretorno SET xml_exportado = CASE WHEN id_mdeconsultaretorno = 14166 THEN 'S' ELSE 'N' END
 WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168;

-- The documents the tax authority hands out: 14161 and 14162 (whose export fails) and the stored
-- 14166, authorised NF-e of one item like notas_entrada's 7105, valid against procNFe_v4.00.xsd;
-- 14167 cut short. 14163 the service does not hold; 14165 is older than six months.
INSERT INTO tulva_fis.mde_servico_documento (chave, arquivo_xml, falha_exportacao)
SELECT d.chave,
       replace(replace(replace(replace(x.arquivo_xml, x.chave, d.chave), '<cNF>00007105</cNF>', '<cNF>' || lpad(d.numero::text, 8, '0') || '</cNF>'),
               '<nNF>7105</nNF>', '<nNF>' || d.numero || '</nNF>'), '<cDV>' || right(x.chave, 1) || '</cDV>', '<cDV>' || right(d.chave, 1) || '</cDV>'),
       d.falha
  FROM (VALUES (14161, '{{chave 50 2612 22810001000134 55 1 14161 1 14161}}', false),
               (14162, '{{chave 50 2612 22810001000134 55 1 14162 1 14162}}', true),
               (14166, '{{chave 50 2612 22810001000134 55 1 14166 1 14166}}', false)) AS d(numero, chave, falha)
 CROSS JOIN tulva_fis.mde_xmlnfe x
 WHERE x.id_mde_xmlnfe = 71050;
INSERT INTO tulva_fis.mde_servico_documento (chave, arquivo_xml)
VALUES ('{{chave 50 2612 22830003000195 55 1 14167 1 14167}}', '<?xml version="1.0" encoding="UTF-8"?><nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><NFe>');
-- 14166 was downloaded and exported before.
INSERT INTO tulva_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_xml, arquivo_zip_nome, id_mdeconsultaretorno)
SELECT 141660, s.chave, s.arquivo_xml, s.chave || '.zip', 14166 FROM tulva_fis.mde_servico_documento s
 WHERE s.chave = '{{chave 50 2612 22810001000134 55 1 14166 1 14166}}';
