-- After notas_entrada: destined documents of company 81 for the manifest and the download, none
-- of them in an entry note and none with a manifest event yet.
INSERT INTO tulva_fis.mde_consultaretorno
       (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe, serie, nnf, cnpj_emitente, nome_emitente, valor_total, dhemi,
        handle, tipo_consulta, xml_download, arquivo_xml_invalido, cienciaoperacao_confirmada)
VALUES (14161, 81, '{{chave 50 2612 22810001000134 55 1 14161 1 14161}}', 'AUTORIZADA', '1', 14161, '22810001000134', 'Insumos Pantanal Ltda', 510.00, '2026-12-12 09:00', 14161, 'NFE', 'N', 'N', 'N'),
       (14162, 81, '{{chave 50 2612 22810001000134 55 1 14162 1 14162}}', 'AUTORIZADA', '1', 14162, '22810001000134', 'Insumos Pantanal Ltda', 520.00, '2026-12-12 09:10', 14162, 'NFE', 'N', 'N', 'N'),
       (14163, 81, '{{chave 50 2612 22830003000195 55 1 14163 1 14163}}', 'AUTORIZADA', '1', 14163, '22830003000195', 'Embalagens Norte Ltda', 530.00, '2026-12-12 09:20', 14163, 'NFE', 'N', 'N', 'N'),
       (14164, 81, '{{chave 35 2612 22820002000160 57 1 14164 1 14164}}', 'AUTORIZADA', '1', 14164, '22820002000160', 'Transportadora Rota Sul Ltda', NULL, '2026-12-12 09:30', 14164, 'CTE', 'N', 'N', 'N');
