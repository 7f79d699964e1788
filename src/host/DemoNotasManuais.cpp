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

// What both manual-note roads type their note under: the currency, the NF-e model 55 that
// validates the CFOP, the manual-sale category 9881 on it, the payment condition 9881 and the
// company's parameters row.
void CadastrosNotaManual(platform::Connection& banco)
{
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, valida_cfop) VALUES (9881, '55', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento,
                  nfe_produtor_rural, id_modelo_documento_efd, permite_nota_avulsa, permissao_empresa, cupom_fiscal_referenciado,
                  nfe_transmitida_fora_sistema, ativa)
           VALUES (9881, 'VENDA MANUAL NF-E (DEMONSTRAÇÃO)', 'V', 0, 0, 9881, 1, 0, 0, 0, 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
           VALUES (9881, 9881, '30/60 DIAS (DEMONSTRAÇÃO)') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING)",
    };
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql));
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

// Company 1's sales parameters set for a run (NF-e in production, species NFe, series 1) and put
// back when it ends, also on a failure.
ColunasDaVez ParametrosNFe(platform::Connection& banco)
{
    return ColunasDaVez(banco, QStringLiteral("tulva_ven.parametros"), QStringLiteral("codigo_empresa"), 1,
                        {{QStringLiteral("utiliza_nfe"), 1}, {QStringLiteral("identificacao_ambiente_nfe"), 1},
                         {QStringLiteral("tipo_emissor"), 2}, {QStringLiteral("especie"), QStringLiteral("NFe")},
                         {QStringLiteral("serie"), QStringLiteral("1")}});
}

} // namespace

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

void DemoNotasManuais(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosNotaManual(*banco);
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (9001, 'Mercado Central de Alimentos S.A.', 1)
           ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_fin.cliente SET id_entidade = 9001 WHERE codigo_cliente = 9001 AND id_entidade IS NULL)",
        R"(INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)
           SELECT 9881, p, 30 * p FROM generate_series(1, 2) p
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 9881))",
        // The other demos write their titles under keys of their own; the note's titles take the
        // title sequence, moved past them.
        R"(SELECT setval('tulva_fin.sq_titulo_receber', CAST(
                         greatest((SELECT coalesce(max(sequencial_titulo_receber), 0) FROM tulva_fin.titulo_receber),
                                  (SELECT last_value FROM tulva_fin.sq_titulo_receber), 1) AS bigint)))",
    };
    CadastrosNotaImpressa(*banco);
    for (const char* sql : cadastros) banco->execute(QString::fromUtf8(sql));
    const ColunasDaVez parametros = ParametrosNFe(*banco);
    const QString notas = banco->scalar(QStringLiteral("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ','), '') "
                                                       "FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M'"))
                              .toString();
    out << "A manual note typed in tulvafat's \"Nota Fiscal de Saída Manual\" through the host and saved:" << Qt::endl;
    {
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
    }
}

void DemoNotaManualItem(const QString&, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    CadastrosNotaManual(*banco);
    CadastrosNotaImpressa(*banco);
    // Category 9881 sells on NF-e; product 9881 (KG) has the ICMS group 988, whose item for the
    // region of MS under that category taxes at 12 % (CST 000) on nature 5101; the customer 9891
    // is in the company's state.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'Mato Grosso do Sul', 4) ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_mat.estado SET codigo_regiao_uf = 4 WHERE uf = 'MS' AND codigo_regiao_uf IS NULL)",
        R"(INSERT INTO tulva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao)
           VALUES ('000', 'Tributada integralmente', 1) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, operacao, descricao, codigo_tipo_tributacao)
           SELECT '53', 'S', 'Saída não tributada', 2
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = '53' AND operacao = 'S'))",
        R"(INSERT INTO tulva_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, operacao, descricao, codigo_tipo_tributacao)
           SELECT '01', 'S', 'Operação tributável', 1
            WHERE NOT EXISTS (SELECT 1 FROM tulva_fis.situacao_tributaria_pis_cofins
                               WHERE codigo_situacao_pis_cofins = '01' AND operacao = 'S'))",
        R"(UPDATE tulva_mat.natureza_operacao SET operacao = COALESCE(operacao, 'S'), tipo_natureza = COALESCE(tipo_natureza, 'DE'),
                  nome = COALESCE(nome, descricao)
            WHERE codigo_natureza_operacao = 5101)",
        R"(INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_ncm, codigo_situacao_ipi, aliquota_ipi)
           VALUES (9881, '02013000', '53', 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (9881, 'CÂMARA FRIA', 1)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.material (codigo_material, nome, sequencial_classificacao_fiscal, tipo_material, codigo_unidade_medida,
                  codigo_almoxarifado)
           VALUES (9881, 'PICANHA BOVINA RESFRIADA', 9881, 'M', 'KG', 9881) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_mat.estoque (codigo_almoxarifado, codigo_material, quantidade) VALUES (9881, 9881, 1000)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (9881, 988, 'CARNES (DEMONSTRAÇÃO)')
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, quantidade_caixa,
                  sequencial_grupo_icms, sequencial_classificacao_fiscal, codigo_unidade_medida)
           VALUES (9881, 9881, 'PICANHA BOVINA RESFRIADA', 9881, 1, 9881, 9881, 'KG') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,
                  codigo_regiao_uf, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, icms_diferido)
           VALUES (9881, 9881, 9881, 4, 5101, '000', 12, 0, 0) ON CONFLICT DO NOTHING)",
    };
    for (const char* sql : cadastros) banco->execute(QString::fromUtf8(sql));
    const ColunasDaVez parametros = ParametrosNFe(*banco);
    // The item's PIS/COFINS situation is typed (METODO_A) for this run; the setting goes back after it.
    const QVariant metodo = banco->scalar(QStringLiteral("SELECT max(metodo_pis_cofins) FROM tulva.config_tulva"));
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET metodo_pis_cofins = 'METODO_A'"));
    struct DevolveMetodo {
        platform::Connection& banco;
        QVariant metodo;
        ~DevolveMetodo()
        {
            try {
                banco.execute(QStringLiteral("UPDATE tulva.config_tulva SET metodo_pis_cofins = :m"), {{QStringLiteral("m"), metodo}});
            } catch (...) {
            }
        }
    } devolveMetodo{*banco, metodo};
    const QString notas = banco->scalar(QStringLiteral("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ','), '') "
                                                       "FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M'"))
                              .toString();
    out << "A manual note with one product item taxed from its ICMS group, typed in tulvafat's \"Nota Fiscal de Saída Manual\" "
           "through the host and closed for emission:" << Qt::endl;
    RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
               QStringLiteral("wait F_Nota_Avulsa\n"
                              "click B_Novo\n"
                              "wait F_Nota_Avulsa_Detalhe\n"
                              "type edtCategoria 9881\n"
                              "type edtCliente 9891\n"
                              "type edtIndice 1\n"
                              "type edtCondicao 9881\n"
                              "type edtEspecieCobranca 9001\n"
                              "type PageControl1 Itens\n"
                              "click F_Nota_Avulsa_Detalhe/B_AdicionaItem\n"
                              "wait F_Nota_Avulsa_Detalhe_Item\n"
                              "type edtProduto 9881\n"
                              "type edtQuantidade 4\n"
                              "type edtPeso 40\n"
                              "type edtValorUnitario 45\n"
                              "type PageControlImpostos PIS/COFINS\n"
                              "type edtSituacaoPisCofins 01\n"
                              "click F_Nota_Avulsa_Detalhe_Item/B_Grava\n"
                              "gone F_Nota_Avulsa_Detalhe_Item\n"
                              "click F_Nota_Avulsa_Detalhe/b_conferir_nota\n"
                              "answer No Não existe título gerado para esta nota! Deseja gerar um título neste momento?\n"
                              "gone F_Nota_Avulsa_Detalhe\n"
                              "click F_Nota_Avulsa/B_Sair\n"),
               out);
    const platform::Result n = banco->exec(
        QStringLiteral("SELECT sequencial_nota_saida, nota_saida, especie, serie, total_produtos, valor_total, situacao "
                       "  FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 AND origem = 'M' "
                       "   AND NOT (sequencial_nota_saida = ANY(CAST(string_to_array(:antes, ',') AS numeric[])))"),
        {{QStringLiteral("antes"), notas}});
    if (n.rowCount() != 1) throw platform::Error(QStringLiteral("A nota manual com item não foi gravada"));
    const QVariant chave = n.value(0, 0);
    out << "  note " << n.value(0, 1).toString() << ", species " << n.value(0, 2).toString() << ", series " << n.value(0, 3).toString()
        << ": products " << Valor(n.value(0, 4)) << ", total " << Valor(n.value(0, 5)) << ", situation " << n.value(0, 6).toString()
        << Qt::endl;
    const platform::Result i = banco->exec(
        QStringLiteral("SELECT codigo_produto, descricao, peso, valor_unitario, valor_total, codigo_natureza_operacao, situacao_icms, icms, "
                       "       base_calculo_icms, valor_icms_nfe FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = :k"),
        {{QStringLiteral("k"), chave}});
    for (int r = 0; r < i.rowCount(); ++r)
        out << "  item " << i.value(r, 0).toString() << " " << i.value(r, 1).toString() << ": " << i.value(r, 2).toString() << " kg × "
            << i.value(r, 3).toString() << " = " << Valor(i.value(r, 4)) << ", CFOP " << i.value(r, 5).toString() << ", CST "
            << i.value(r, 6).toString() << ", ICMS " << i.value(r, 7).toString() << "% on " << Valor(i.value(r, 8)) << " = "
            << Valor(i.value(r, 9)) << Qt::endl;
    const platform::Result t = banco->exec(
        QStringLiteral("SELECT codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado "
                       "  FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = :k ORDER BY codigo_tipo_imposto"),
        {{QStringLiteral("k"), chave}});
    for (int r = 0; r < t.rowCount(); ++r)
        out << "  tax line: type " << t.value(r, 0).toString() << ", CFOP " << t.value(r, 1).toString() << ", base "
            << Valor(t.value(r, 2)) << ", rate " << t.value(r, 3).toString() << ", tax " << Valor(t.value(r, 4)) << Qt::endl;
    if (n.value(0, 6).toString() != u"G") throw platform::Error(QStringLiteral("A nota manual não foi fechada para emissão"));
}

} // namespace tulva::host
