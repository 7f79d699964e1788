// The stub lists: the selected notes' stubs with their access keys as bar codes, and the pending stubs.
#include "fiscal_docs/printing/RelacaoCanhotos.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/printing/Code128.h"

namespace tulva::fiscal_docs::printing {

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The stubs of the notes in key 13; the order's columns only for automatic notes.
const char* const kSqlCanhotos = R"(
    SELECT nf.id_nota_fiscal, nf.codigo_empresa, e.razao_social AS empresa,
           CASE WHEN en.id_entidade IS NULL THEN nf.nome_dest
                ELSE concat(trunc(en.codigo_entidade), ' - ', en.nome) END AS cliente,
           to_char(nf.data_emissao, 'DD/MM/YYYY') AS data_emissao, nf.valor_total,
           'SÉRIE : ' || coalesce(nf.serie, '') AS serie,
           'No. ' || coalesce(CAST(trunc(nf.numero_documento) AS text), '') AS numero,
           nf.chave_acesso,
           CASE WHEN nf.origem = 'A' THEN CAST(trunc(p.numero_pedido) AS text) END AS numero_pedido,
           CASE WHEN nf.origem = 'A'
                THEN CAST(trunc(coalesce(p.sequencial_romaneio, ns.sequencial_romaneio)) AS text) END AS sequencial_romaneio,
           CASE WHEN nf.origem = 'A' AND r.codigo_representante IS NOT NULL
                THEN concat(trunc(r.codigo_representante), ' - ', r.razao_social) END AS representante,
           CASE WHEN nf.origem = 'A' THEN ec.descricao END AS especie_cobranca,
           tulva.usuario_banco() AS usuario
      FROM tulva_nfe.nota_fiscal nf
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
      LEFT JOIN tulva_ven.entidade en ON en.id_entidade = nf.id_entidade_dest
      LEFT JOIN tulva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal AND nf.origem = 'A'
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_fin.representante r ON r.codigo_representante = coalesce(p.codigo_representante, ns.codigo_representante)
      LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = coalesce(p.id_especie_cobranca, ns.id_especie_cobranca)
     WHERE nf.id_nota_fiscal IN (SELECT numero FROM tulva.clausula_in WHERE chave = 13)
       AND upper(nf.especie) = 'NFE'
       AND EXISTS (SELECT 1 FROM tulva.empresas_permitidas ep
                    WHERE ep.username = tulva.usuario_banco() AND ep.codigo_empresa = nf.codigo_empresa)
     ORDER BY coalesce(p.sequencial_romaneio, ns.sequencial_romaneio), nf.data_emissao, nf.numero_documento, nf.id_nota_fiscal)";

// The notes of the customers of the romaneios in key 14 whose stubs have not come back.
const char* const kSqlPendentes = R"(
    WITH clientes AS (
      SELECT DISTINCT p.codigo_cliente
        FROM tulva_ven.item_romaneio ir
        JOIN tulva_ven.pedido p ON p.sequencial_pedido = ir.sequencial_pedido
       WHERE ir.sequencial_romaneio IN (SELECT numero FROM tulva.clausula_in WHERE chave = 14)
         AND p.codigo_cliente IS NOT NULL)
    SELECT ns.codigo_cliente,
           concat(trunc(ns.codigo_cliente), ' - ', c.razao_social) AS cliente,
           ns.sequencial_nota_saida, ns.codigo_empresa,
           CAST(trunc(coalesce(nf.numero_documento, ns.nota_saida)) AS text) AS numero_documento,
           coalesce(nf.serie, ns.serie) AS serie,
           to_char(coalesce(nf.data_emissao, ns.data_emissao), 'DD/MM/YYYY') AS data_emissao,
           to_char(ns.data_saida, 'DD/MM/YYYY') AS data_saida,
           coalesce(nf.valor_total, ns.valor_total_nota) AS valor_total,
           CASE WHEN nf.origem = 'A' THEN CAST(trunc(p.numero_pedido) AS text) END AS numero_pedido,
           CASE WHEN nf.origem = 'A' AND r.codigo_representante IS NOT NULL
                THEN concat(trunc(r.codigo_representante), ' - ', r.razao_social) END AS representante
      FROM tulva_mat.nota_saida ns
      JOIN clientes cl ON cl.codigo_cliente = ns.codigo_cliente
      JOIN tulva_ven.parametros vp ON vp.codigo_empresa = ns.codigo_empresa AND vp.imprime_canhoto_pendente_fat = 1
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = ns.sequencial_pedido
      LEFT JOIN tulva_fin.representante r ON r.codigo_representante = coalesce(p.codigo_representante, ns.codigo_representante)
     WHERE CAST(ns.data_saida AS date) <= current_date - CAST(coalesce(vp.canhoto_pendente_dias, 0) AS integer)
       AND coalesce(nf.situacao, ' ') <> 'C' AND coalesce(ns.situacao, ' ') <> 'C'
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_saida_canhoto k
                        WHERE k.sequencial_nota_saida = ns.sequencial_nota_saida AND k.numero_canhoto IS NOT NULL)
       AND EXISTS (SELECT 1 FROM tulva.empresas_permitidas ep
                    WHERE ep.username = tulva.usuario_banco() AND ep.codigo_empresa = ns.codigo_empresa)
     ORDER BY ns.codigo_cliente, coalesce(nf.data_emissao, ns.data_emissao), coalesce(nf.numero_documento, ns.nota_saida),
              ns.sequencial_nota_saida)";

QString Valor(const QVariant& v) { return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("#,##0.00"), v.toDouble()); }

// The access key as it is read aloud: groups of four digits.
QString ChaveEmGrupos(const QString& chave)
{
    QStringList grupos;
    for (int i = 0; i < chave.size(); i += 4) grupos << chave.mid(i, 4);
    return grupos.join(u' ');
}

} // namespace

platform::Result Canhotos(platform::Connection& banco) { return banco.exec(QString::fromUtf8(kSqlCanhotos)); }

platform::Result CanhotosPendentes(platform::Connection& banco) { return banco.exec(QString::fromUtf8(kSqlPendentes)); }

RelatorioCanhotos::RelatorioCanhotos(const platform::Result& canhotos)
    : linhas_(std::make_unique<platform::TableRowSource>(canhotos))
{
    data = linhas_.get();
    printIfEmpty = false;
    title = U("Relação de Canhotos");
    const QString usuario = canhotos.rowCount() > 0 ? canhotos.value(0, QStringLiteral("USUARIO")).toString() : QString();
    const double w = contentWidth();
    const platform::ReportFont rotulo{QStringLiteral("Arial"), 6, true};
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 9, true};

    platform::ReportBand& cabecalho = band(platform::BandKind::PageHeader);
    cabecalho.height = 16;
    cabecalho.label(0, 0, w, 7, U("Relação de Canhotos"), {QStringLiteral("Arial"), 13, true}, Qt::AlignCenter);
    cabecalho.system(0, 8, 60, 5, platform::SystemValue::DataHora, normal);
    cabecalho.label(60, 8, 70, 5, U("Usuário: ") + usuario, normal, Qt::AlignCenter).name = QStringLiteral("lblUsuario");
    cabecalho.system(w - 60, 8, 60, 5, platform::SystemValue::PaginaDeTotal, normal, Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.line(0, 14, w, 0);

    platform::ReportBand& b = band(platform::BandKind::Detail);
    b.height = 38;
    b.rectangle(0, 1, w, 35);
    b.field(2, 2, 120, 5, QStringLiteral("EMPRESA"), negrito);
    b.label(128, 2, 12, 5, QStringLiteral("NF-e"), negrito);
    b.field(140, 2, 24, 5, QStringLiteral("SERIE"), normal);
    b.field(164, 2, w - 166, 5, QStringLiteral("NUMERO"), negrito);
    b.field(2, 7, 120, 4, QStringLiteral("CLIENTE"), normal).text = QStringLiteral("Cliente: ");
    b.field(124, 7, 34, 4, QStringLiteral("DATA_EMISSAO"), normal).text = U("Emissão: ");
    platform::ReportElement& valor = b.field(158, 7, w - 160, 4, QStringLiteral("VALOR_TOTAL"), normal,
                                             Qt::AlignRight | Qt::AlignVCenter);
    valor.text = QStringLiteral("Valor: ");
    valor.format = Valor;
    b.field(2, 11.5, 34, 4, QStringLiteral("NUMERO_PEDIDO"), normal).text = QStringLiteral("Pedido: ");
    b.field(36, 11.5, 34, 4, QStringLiteral("SEQUENCIAL_ROMANEIO"), normal).text = QStringLiteral("Romaneio: ");
    b.field(70, 11.5, 72, 4, QStringLiteral("REPRESENTANTE"), normal).text = QStringLiteral("Representante: ");
    b.field(142, 11.5, w - 144, 4, QStringLiteral("ESPECIE_COBRANCA"), normal).text = U("Espécie: ");
    platform::ReportElement& barras = b.image(2, 17, 105, 11);
    barras.name = QStringLiteral("imgChaveAcesso");
    barras.bars = true;
    platform::ReportElement& chave = b.label(2, 29, 105, 4, {}, normal, Qt::AlignCenter);
    chave.name = QStringLiteral("lblChaveAcesso");
    chave.compute = [this] { return ChaveEmGrupos(data->value(QStringLiteral("CHAVE_ACESSO")).toString()); };
    b.rectangle(110, 17, 30, 17);
    b.label(111, 17.5, 28, 3, QStringLiteral("DATA DE RECEBIMENTO"), rotulo);
    b.rectangle(142, 17, w - 144, 17);
    b.label(143, 17.5, w - 146, 6, U("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), rotulo, Qt::AlignLeft | Qt::AlignTop)
        .wordWrap = true;
    // Each stub's bars drawn from its own key; a note without a key shows none.
    b.beforePrint = [this, &b] {
        const QString chaveAcesso = data->value(QStringLiteral("CHAVE_ACESSO")).toString().trimmed();
        platform::ReportElement& imagem = b.element(QStringLiteral("imgChaveAcesso"));
        imagem.visible = !chaveAcesso.isEmpty();
        imagem.image = chaveAcesso.isEmpty() ? QImage() : platform::code128Image(chaveAcesso);
        return true;
    };
}

RelatorioCanhotosPendentes::RelatorioCanhotosPendentes(const platform::Result& pendentes, const QImage& logotipo)
    : linhas_(std::make_unique<platform::TableRowSource>(pendentes))
{
    data = linhas_.get();
    printIfEmpty = false;
    title = U("Relação de Canhotos");
    const double w = contentWidth();
    const platform::ReportFont normal{QStringLiteral("Arial"), 8};
    const platform::ReportFont negrito{QStringLiteral("Arial"), 8, true};

    platform::ReportBand& titulo = band(platform::BandKind::Title);
    titulo.height = 20;
    platform::ReportElement& logo = titulo.image(0, 0, 32, 16, logotipo);
    logo.name = QStringLiteral("ppImageLogo");
    logo.keepAspect = true;
    logo.visible = !logotipo.isNull();
    titulo.label(34, 2, w - 68, 7, U("Relação de Canhotos"), {QStringLiteral("Arial"), 13, true}, Qt::AlignCenter);
    titulo.label(34, 9, w - 68, 5, U("Notas cujos canhotos não retornaram"), normal, Qt::AlignCenter);
    titulo.system(w - 34, 2, 34, 5, platform::SystemValue::DataHora, normal, Qt::AlignRight | Qt::AlignVCenter);

    struct Coluna {
        const char* legenda;
        const char* campo;
        double x, largura;
        bool direita;
    };
    const Coluna colunas[] = {
        {"Nota", "NUMERO_DOCUMENTO", 4, 20, false},  {"Série", "SERIE", 25, 10, false},
        {"Emissão", "DATA_EMISSAO", 36, 20, false},   {"Saída", "DATA_SAIDA", 57, 20, false},
        {"Valor", "VALOR_TOTAL", 78, 24, true},       {"Pedido", "NUMERO_PEDIDO", 106, 18, false},
        {"Representante", "REPRESENTANTE", 125, 50, false}, {"Empresa", "CODIGO_EMPRESA", 176, 14, true},
    };
    platform::ReportBand& colunasBand = band(platform::BandKind::ColumnHeader);
    colunasBand.height = 6;
    platform::ReportBand& b = band(platform::BandKind::Detail);
    b.height = 4.5;
    for (const Coluna& c : colunas) {
        const Qt::Alignment a = (c.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        colunasBand.label(c.x, 0.5, c.largura, 4.5, U(c.legenda), negrito, a);
        platform::ReportElement& e = b.field(c.x, 0, c.largura, 4.5, QString::fromLatin1(c.campo), normal, a);
        if (QByteArrayView(c.campo) == "VALOR_TOTAL") e.format = Valor;
    }
    colunasBand.line(0, 5.5, w, 0);

    platform::ReportGroup& cliente = addGroup(QStringLiteral("CODIGO_CLIENTE"));
    cliente.header.height = 6;
    cliente.header.field(0, 1, w, 5, QStringLiteral("CLIENTE"), negrito).text = QStringLiteral("Cliente: ");

    platform::ReportBand& rodape = band(platform::BandKind::PageFooter);
    rodape.height = 6;
    rodape.line(0, 0.5, w, 0);
    rodape.system(w - 60, 1, 60, 4.5, platform::SystemValue::PaginaDeTotal, normal, Qt::AlignRight | Qt::AlignVCenter);
}

bool imprimeRelacaoCanhotos(platform::Connection& banco, const QList<double>& notas, bool visualiza)
{
    frame::LimpaClausulaIn(banco, 13);
    QVariantList ids;
    for (double nota : notas) ids << nota;
    if (!ids.isEmpty()) frame::GravaClausulaInNumeros(banco, 13, ids);
    const platform::Result canhotos = Canhotos(banco);
    if (canhotos.rowCount() == 0) return false;
    RelatorioCanhotos relatorio(canhotos);
    if (visualiza)
        relatorio.preview();
    else
        relatorio.print();
    return true;
}

bool imprimeRelacaoCanhotos(console::TF_eDoc& janela, bool visualiza)
{
    QList<double> notas;
    platform::Query* q = janela.Q_NFeSelecionada;
    if (q->active()) {
        const platform::Field& id = q->field(QStringLiteral("ID_NOTA_FISCAL"));
        for (int linha = 0; linha < q->recordCount(); ++linha) notas << q->valueAt(linha, id).toDouble();
    }
    return imprimeRelacaoCanhotos(frame::Data_Base(), notas, visualiza);
}

bool relacaoCanhotosPendentes(platform::Connection& banco)
{
    const platform::Result pendentes = CanhotosPendentes(banco);
    if (pendentes.rowCount() == 0) return false;
    RelatorioCanhotosPendentes relatorio(pendentes, frame::LogotipoEmpresa(banco));
    relatorio.preview();
    return true;
}

} // namespace tulva::fiscal_docs::printing
