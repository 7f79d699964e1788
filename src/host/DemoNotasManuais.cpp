// The demo's manual-note road, through the host program and the manual-note list of libtulvafat.
#include "host/DemoNotasManuais.h"

#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::host {

void DemoNotasManuais(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) VALUES (9881, '55', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento,
                  nfe_produtor_rural, id_modelo_documento_efd, permite_nota_avulsa, permissao_empresa, cupom_fiscal_referenciado,
                  nfe_transmitida_fora_sistema, ativa)
           VALUES (9881, 'VENDA MANUAL NF-E (DEMONSTRAÇÃO)', 'V', 0, 0, 9881, 1, 0, 0, 0, 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (9001, 'Mercado Central de Alimentos S.A.', 1)
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fin.cliente SET id_entidade = 9001 WHERE codigo_cliente = 9001 AND id_entidade IS NULL)",
        R"(INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
           VALUES (9881, 9881, '30/60 DIAS (DEMONSTRAÇÃO)') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)
           SELECT 9881, p, 30 * p FROM generate_series(1, 2) p
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 9881))",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING)",
        // The other demos write their titles under keys of their own; the note's titles take the
        // title sequence, moved past them.
        R"(SELECT setval('tulva_fin.sq_titulo_receber', CAST(
                         greatest((SELECT coalesce(max(sequencial_titulo_receber), 0) FROM tulva_fin.titulo_receber),
                                  (SELECT last_value FROM tulva_fin.sq_titulo_receber), 1) AS bigint)))",
    };
    for (const char* sql : cadastros) banco->execute(QString::fromUtf8(sql));
    const platform::Result antes = banco->exec(QStringLiteral(
        "SELECT utiliza_nfe, identificacao_ambiente_nfe, tipo_emissor, especie, serie FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    const QString notas = banco->scalar(QStringLiteral("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ','), '') "
                                                       "FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M'"))
                              .toString();
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 2,"
                                  "       especie = 'NFe', serie = '1' WHERE codigo_empresa = 1"));
    const auto devolve = [&] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_nfe = :u, identificacao_ambiente_nfe = :i, tipo_emissor = :t,"
                                      "       especie = :e, serie = :s WHERE codigo_empresa = 1"),
                       {{QStringLiteral("u"), antes.value(0, 0)}, {QStringLiteral("i"), antes.value(0, 1)},
                        {QStringLiteral("t"), antes.value(0, 2)}, {QStringLiteral("e"), antes.value(0, 3)},
                        {QStringLiteral("s"), antes.value(0, 4)}});
    };
    out << "A manual note typed in tulvafat's \"Nota Fiscal de Saída Manual\" through the host and saved:" << Qt::endl;
    try {
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                   QStringLiteral("wait F_Nota_Avulsa\n"
                                  "click B_Novo\n"
                                  "wait F_Nota_Avulsa_Detalhe\n"
                                  "type edtCategoria 9881\n"
                                  "type edtCliente 9001\n"
                                  "type edtIndice 1\n"
                                  "type edtTotalProdutos 1840\n"
                                  "type edtValorTotal 1840\n"
                                  "type edtCondicao 9881\n"
                                  "type edtEspecieCobranca 9001\n"
                                  "click F_Nota_Avulsa_Detalhe/B_Grava\n"
                                  "answer Yes Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
                                  "gone F_Nota_Avulsa_Detalhe\n"
                                  "click F_Nota_Avulsa/B_Sair\n"),
                   out);
        const platform::Result n = banco->exec(
            QStringLiteral("SELECT sequencial_nota_saida, nota_saida, especie, serie FROM tulva_mat.nota_saida "
                           " WHERE codigo_empresa = 1 AND origem = 'M' "
                           "   AND NOT (sequencial_nota_saida = ANY(CAST(string_to_array(:antes, ',') AS numeric[])))"),
            {{QStringLiteral("antes"), notas}});
        if (n.rowCount() != 1) throw platform::Error(QStringLiteral("A nota manual não foi gravada"));
        const QVariant chave = n.value(0, 0);
        out << "  note " << n.value(0, 1).toString() << ", species " << n.value(0, 2).toString() << ", series "
            << n.value(0, 3).toString() << Qt::endl;
        const platform::Result t = banco->exec(
            QStringLiteral("SELECT t.numero_titulo, t.parcela, t.data_vencimento, t.valor FROM tulva_fin.titulo_receber t "
                           "  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                           " WHERE r.sequencial_nota_saida = :k ORDER BY t.parcela"),
            {{QStringLiteral("k"), chave}});
        for (int i = 0; i < t.rowCount(); ++i)
            out << "  title " << t.value(i, 0).toString() << "/" << t.value(i, 1).toString() << " due "
                << t.value(i, 2).toDate().toString(QStringLiteral("dd/MM/yyyy")) << ": " << t.value(i, 3).toString() << Qt::endl;
        out << "The same note opened from the list and closed for emission:" << Qt::endl;
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                   QStringLiteral("wait F_Nota_Avulsa\n"
                                  "pick DBGrid1 Documento=%1\n"
                                  "click B_Altera\n"
                                  "wait F_Nota_Avulsa_Detalhe\n"
                                  "click b_conferir_nota\n"
                                  "wait grdDivergencias\n"
                                  "click F_Nota_Avulsa_Detalhe/B_Sair\n"
                                  "gone F_Nota_Avulsa_Detalhe\n"
                                  "click F_Nota_Avulsa/B_Sair\n")
                       .arg(n.value(0, 1).toString()),
                   out);
        const platform::Result d = banco->exec(
            QStringLiteral("SELECT divergencia FROM tulva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = :k"),
            {{QStringLiteral("k"), chave}});
        for (int i = 0; i < d.rowCount(); ++i) out << "  divergence: " << d.value(i, 0).toString() << Qt::endl;
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

} // namespace tulva::host
