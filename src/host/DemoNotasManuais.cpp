// The demo's manual-note road, through the host program and the manual-note list of libtulvafat.
#include "host/DemoNotasManuais.h"

#include "host/DemoCobranca.h"
#include "host/LeiauteDaEmpresa.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Ansi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tulva::host {

namespace {

// The sample manual note the layout road prints: note 9891 of company 1 (stored 9891, species NF,
// series U, category 9891) to customer 9891 (entity 9891, a company in Campo Grande), three items (1.800,00 + 800,00 + 420,00 =
// 3.020,00), ICMS 12% on 3.020,00 (362,40) on CFOP 5101, FOB, one title 9891-1 of 3.020,00 due in
// 30 days. Printing marks it and renumbers it and its title, so every run puts it back in typing
// with its stored number first.
void CadastrosNotaImpressa(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao)
           VALUES (5101, 'Venda de produção do estabelecimento') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco,
                  numero, bairro, cidade, uf, cep, fone)
           VALUES (9891, 9891, 'Açougue Três Irmãos Ltda', 1, 'J', '33444555000181', '283111222', 'Rua 14 de Julho', '2300',
                   'Centro', 'Campo Grande', 'MS', '79002-333', '(67) 3321-4455') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, id_entidade, endereco, numero, bairro,
                  cidade, uf, cep, fone)
           VALUES (9891, 'Açougue Três Irmãos Ltda', 'J', '33444555000181', 9891, 'Rua 14 de Julho', '2300', 'Centro',
                   'Campo Grande', 'MS', '79002-333', '(67) 3321-4455') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, especie)
           VALUES (9891, 'VENDA MANUAL (DEMONSTRAÇÃO)', 'U', 'NF') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 7000) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, especie, situacao, origem, codigo_empresa,
                  codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida, observacoes_corpo, total_produtos, frete,
                  despesas_acessorias, valor_ipi, valor_total, tipo_frete, quantidade_volumes, especie_volumes, peso_liquido,
                  peso_bruto)
           VALUES (9891, 9891, 'U', 'NF', 'G', 'M', 1, 9891, 9891, current_date, current_date, 'Entregar na doca 2',
                   3020.00, 0, 0, 0, 3020.00, 'F', 9, 'CAIXA', 95, 99) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                  codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, aliquota_icms_nfe, situacao_icms)
           VALUES (98911, 9891, '9891', 'PICANHA BOVINA RESFRIADA', 'KG', 4, 40, 45.00, 1800.00, 12, '000'),
                  (98912, 9891, '9892', 'ALCATRA BOVINA RESFRIADA', 'KG', 2, 25, 32.00, 800.00, 12, '000'),
                  (98913, 9891, '9893', 'COSTELA BOVINA CONGELADA', 'KG', 3, 30, 14.00, 420.00, 12, '000')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,
                  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)
           SELECT 9891, 1, 1, 5101, 3020.00, 12, 362.40
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 9891))",
        R"(INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,
                  data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
           VALUES (98911, 1, '9891-1', 9891, current_date, current_date + 30, current_date + 30, 3020.00, 9001)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
           SELECT 98911, 9891
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 98911))",
        R"(UPDATE tulva_mat.nota_saida SET situacao = 'G', nota_saida = 9891 WHERE sequencial_nota_saida = 9891)",
        R"(UPDATE tulva_fin.titulo_receber SET numero_titulo = '9891-1' WHERE sequencial_titulo_receber = 98911)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
}

// A line of the job as text: the printer's ESC sequences left out (an absolute position, ESC $ and
// its two bytes, becomes a space), and the other control bytes too.
QString SemControles(const QByteArray& linha)
{
    QByteArray texto;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (c == '\x1b' && i + 1 < linha.size()) {
            const char comando = linha[++i];
            if (comando == '$') {
                i += 2;
                texto += ' ';
            } else if (QByteArrayView("C3AJlQN").contains(comando)) {
                ++i;
            }
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            texto += c;
        }
    }
    return platform::fromAnsi(texto).simplified();
}

// Note 9891 printed through ex_impressao_nota_avulsa_quendal, the host's printer dialog confirmed,
// into pasta/notas-manuais, with company 1's form control on (its form sequence numbers the note)
// for this run only; the job's file, its lines that carry the note and the note as recorded are
// printed.
void ImprimeNotaDemonstracao(platform::Connection& banco, const QString& pasta, QTextStream& out)
{
    const QString impressos = QFileInfo(QDir(pasta).filePath(QStringLiteral("notas-manuais"))).absoluteFilePath();
    QDir().mkpath(impressos);
    for (const QString& antigo : QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files))
        QFile::remove(QDir(impressos).filePath(antigo));
    out << "The sample manual note 9891 printed through tulvafat's ex_impressao_nota_avulsa_quendal by the host, its job written into "
        << impressos << ":" << Qt::endl;
    {
        LeiauteDaEmpresa::Ajuste ajuste;
        ajuste.leiaute = QStringLiteral("ex_ImpressaoNotaSaidaColbrente");
        const LeiauteDaEmpresa leiaute(banco, ajuste);
        const ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_impressao_nota_avulsa_quendal"),
                   QStringLiteral("wait F_Impressora\n"
                                  "click F_Impressora/B_OK\n"),
                   out, {9891});
    }
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*.prn")}, QDir::Files, QDir::Name);
    if (jobs.size() != 1) throw platform::Error(QStringLiteral("A impressão deixou %1 arquivos em %2, e não 1").arg(jobs.size()).arg(impressos));
    QFile job(QDir(impressos).filePath(jobs[0]));
    if (!job.open(QIODevice::ReadOnly)) throw platform::Error(QStringLiteral("Não foi possível ler %1").arg(job.fileName()));
    const QByteArray bytes = job.readAll();
    const platform::Result n = banco.exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, t.numero_titulo FROM tulva_mat.nota_saida n"
        "  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = 98911"
        " WHERE n.sequencial_nota_saida = 9891"));
    if (n.rowCount() != 1 || n.value(0, 0).toString() != QLatin1String("I"))
        throw platform::Error(QStringLiteral("A nota 9891 não foi gravada como impressa"));
    const QString formulario = QString::number(n.value(0, 1).toLongLong()).rightJustified(6, u'0');
    out << "  the form (ESC/P): " << job.fileName() << ", " << bytes.size() << " bytes; its lines with the note:" << Qt::endl;
    const QStringList procurados = {formulario, QStringLiteral("Irm"), QStringLiteral("BOVINA"), QStringLiteral("3.020,00")};
    for (const QByteArray& linha : bytes.split('\n')) {
        const QString texto = SemControles(linha);
        for (const QString& p : procurados)
            if (texto.contains(p)) {
                out << "  | " << texto << Qt::endl;
                break;
            }
    }
    if (!bytes.contains(formulario.toLatin1()))
        throw platform::Error(QStringLiteral("O formulário %1 não foi impresso em %2").arg(formulario, job.fileName()));
    out << "  note 9891 recorded: situation " << n.value(0, 0).toString() << ", form number " << n.value(0, 1).toString()
        << "; its title " << n.value(0, 2).toString() << Qt::endl;
}

} // namespace

void DemoNotasManuais(const QString& pasta, QTextStream& out)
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
    CadastrosNotaImpressa(*banco);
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
        ImprimeNotaDemonstracao(*banco, pasta, out);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

} // namespace tulva::host
