// The standard duplicata print: its query, its page report and the preview of it.
#include "boleto_issuing/Duplicata.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/TF_Preview.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QColor>

#include <memory>

namespace tulva::boleto_issuing {

namespace {

// Printed columns, in order. Each branch gives them (the amounts of the branch table last), with
// the title, the branch and the note in front for choosing one row per title.
const char* const kColunas[] = {
    "empresa", "endereco_empresa", "cidade_fone_empresa", "cnpj_insc_empresa", "logotipo", "numero_fatura",
    "valor_fatura", "numero_duplicata", "valor_duplicata", "valor_extenso", "data_emissao", "data_vencimento",
    "desconto", "data_desconto", "sacado", "endereco", "cidade", "uf", "cep", "inscricao_estadual", "cnpj", "mensagem",
};

// What both branches read of the note, title, payer and company, after the note and its titles
// are joined. 13 blanks part the company's city from its telephone and its CNPJ from its state
// registration, as the pre-printed layout has them. A missing part prints as nothing (concat).
const char* const kComumBranco = R"(
       e.razao_social AS empresa,
       concat(e.endereco, ' ', e.numero) AS endereco_empresa,
       concat(e.cidade, '-', e.uf, '             Fone ', e.fone) AS cidade_fone_empresa,
       concat('Insc. CNPJ: ', e.cgc, '             Insc. Est.: ', e.inscricao_estadual) AS cnpj_insc_empresa,
       e.logotipo,
       n.nota_saida AS numero_fatura,
       n.valor_total_nota AS valor_fatura,
       tr.numero_titulo AS numero_duplicata,
       tr.data_emissao, tr.data_vencimento, tr.desconto, tr.data_desconto,
       c.razao_social AS sacado,
       concat(c.endereco, ' ', c.numero) AS endereco,
       c.cidade, c.uf, c.cep, c.inscricao_estadual,
       tulva.formata_cnpj(c.cpf_cnpj) AS cnpj,
       concat('Reconheço (cemos) a exatidão desta DUPLICATA DE VENDA MERCANTIL, na importância acima que pagarei à ',
              e.razao_social, '., ou à sua ordem na praça e vencimento acima indicados.') AS mensagem,)";

const char* const kJuncoes = R"(
  JOIN tulva_fin.titulo_receber tr ON tr.sequencial_titulo_receber = r.sequencial_titulo_receber
  JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = tr.id_especie_cobranca
  JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
  JOIN tulva_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
 WHERE ci.chave = 8
   AND tr.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                              WHERE p.username = tulva.usuario_banco()))";

QString formataValor(const QVariant& v)
{
    const auto numero = platform::numberOfValue(v);
    return numero ? platform::formatNumber(QStringLiteral("#,##0.00"), *numero) : QString();
}

QString formataData(const QVariant& v)
{
    if (platform::isNull(v)) return {};
    return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// A filled cell: the report's shapes fill in black only, so the grey (and the white cell over
// it) is a one-pixel image stretched over the cell, drawn before the cell's border.
QImage cor(QColor c)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(c);
    return pixel;
}

// One copy of the duplicata, its upper left corner `y` millimetres down the band.
void montaVia(platform::ReportBand& b, double y, int via)
{
    using platform::ReportFont;
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    const ReportFont normal{arial, 10};
    const ReportFont negrito{arial, 10, true};
    const ReportFont pequena{arial, 8};
    const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QImage cinza = cor(QColor(0xC0, 0xC0, 0xC0));
    const QImage branco = cor(Qt::white);

    auto texto = [&](double x, double t, double w, double h, const QString& s, const ReportFont& f = {},
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) -> platform::ReportElement& {
        return b.label(x, y + t, w, h, s, f, a);
    };
    auto campo = [&](double x, double t, double w, double h, const char* coluna, ReportFont f,
                     Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) -> platform::ReportElement& {
        return b.field(x, y + t, w, h, QString::fromLatin1(coluna).toUpper(), f, a);
    };
    auto caixa = [&](double x, double t, double w, double h) { b.rectangle(x, y + t, w, h); };
    auto celula = [&](double x, double t, double w, double h, const QImage& fundo) {
        b.image(x, y + t, w, h, fundo);
        caixa(x, t, w, h);
    };
    auto horizontal = [&](double x1, double x2, double t) { b.line(x1, y + t, x2 - x1, 0); };
    auto vertical = [&](double x, double t1, double t2) { b.line(x, y + t1, 0, t2 - t1); };

    caixa(0, 0.5, 197.3, 133.6);

    // Logo, stretched into its place.
    caixa(0.8, 1.6, 54.8, 31.0);
    b.image(2.1, y + 3.2, 51.9, 28.0).name = QStringLiteral("LOGOTIPO_%1").arg(via);

    // Issuer.
    caixa(56.1, 1.6, 140.5, 23.5);
    campo(61.4, 3.4, 129.9, 6.0, "empresa", ReportFont{times, 12, true, true}, centro);
    campo(61.4, 10.1, 129.9, 4.6, "endereco_empresa", ReportFont{times, 10, false, true}, centro);
    campo(61.4, 15.1, 129.9, 4.6, "cidade_fone_empresa", ReportFont{times, 10, false, true}, centro);
    campo(61.4, 19.6, 129.9, 4.6, "cnpj_insc_empresa", ReportFont{times, 10, false, true}, centro);

    // Issue date.
    caixa(56.1, 25.7, 140.5, 6.9);
    texto(61.4, 27.0, 34.0, 4.6, QStringLiteral("DATA DE EMISSÃO:"), negrito);
    campo(96.3, 26.6, 59.3, 5.4, "data_emissao", ReportFont{arial, 12, true}, direita).format = formataData;

    // Values: the note (fatura), the title (duplicata) and the due date.
    caixa(0.8, 33.1, 129.4, 18.3);
    celula(0.8, 33.1, 45.8, 6.1, cinza);
    texto(0.8, 33.1, 45.8, 6.1, QStringLiteral("F A T U R A"), negrito, centro);
    celula(46.3, 33.1, 45.5, 6.1, cinza);
    texto(46.3, 33.1, 45.5, 6.1, QStringLiteral("D U P L I C A T A"), negrito, centro);
    celula(91.5, 33.1, 38.7, 9.8, cinza);
    texto(91.5, 33.1, 38.7, 9.8, QStringLiteral("VENCIMENTO"), negrito, centro);
    texto(1.6, 39.7, 21.9, 4.4, QStringLiteral("Valor R$"), normal, centro);
    texto(24.3, 39.7, 21.7, 4.4, QStringLiteral("Número"), normal, centro);
    texto(46.8, 39.7, 21.7, 4.4, QStringLiteral("Valor R$"), normal, centro);
    texto(69.3, 39.7, 22.0, 4.4, QStringLiteral("N° Ordem"), normal, centro);
    vertical(23.8, 39.2, 51.4);
    vertical(46.3, 39.2, 51.4);
    vertical(68.8, 39.2, 51.4);
    horizontal(0.8, 91.5, 44.5);
    campo(1.6, 45.8, 21.9, 4.6, "valor_fatura", normal, centro).format = formataValor;
    campo(24.3, 45.8, 21.7, 4.6, "numero_fatura", normal, centro);
    campo(46.8, 45.8, 21.7, 4.6, "valor_duplicata", normal, centro).format = formataValor;
    campo(69.3, 45.8, 22.0, 4.6, "numero_duplicata", normal, centro);
    caixa(91.5, 42.6, 38.6, 8.7);
    campo(91.5, 44.2, 38.6, 5.4, "data_vencimento", ReportFont{arial, 11, true}, centro).format = formataData;

    caixa(130.7, 33.1, 65.9, 25.4);
    texto(136.3, 34.1, 58.0, 4.6, QStringLiteral("Para uso da Instituição Financeira"));

    // Discount: the value as stored, without a mask (decimal comma).
    caixa(0.8, 51.1, 129.4, 7.4);
    texto(1.9, 53.7, 21.0, 4.4, QStringLiteral("Desconto de "));
    campo(23.5, 53.7, 54.0, 4.4, "desconto", normal).format = [](const QVariant& v) { return platform::textOf(v); };
    texto(78.3, 53.7, 5.0, 4.4, QStringLiteral("até"));
    campo(83.6, 53.7, 40.0, 4.4, "data_desconto", normal).format = formataData;

    // Payer: captions right-aligned up to the rule at 25.9, values in bold after it.
    caixa(0.8, 59.3, 195.8, 24.1);
    vertical(25.9, 59.3, 83.4);
    for (double t : {64.0, 68.8, 73.6, 78.3}) horizontal(0.8, 196.6, t);
    for (double x : {110.9, 125.7, 147.4, 159.0}) vertical(x, 68.8, 73.6);
    for (double x : {101.6, 125.9}) vertical(x, 78.3, 83.4);
    // Each pair: a caption right-aligned in [from, to] and its value in bold at `valor`, `largura` wide.
    struct Par {
        double topo, de, ate;
        const char* legenda;
        double valor, largura;
        const char* coluna;
    };
    const Par pares[] = {
        {59.8, 1.2, 24.9, "Nome Sacado:", 27.3, 168.5, "sacado"},
        {64.6, 1.2, 24.9, "Endereço:", 27.3, 168.5, "endereco"},
        {69.3, 1.2, 24.9, "Município:", 27.3, 83.0, "cidade"},
        {69.3, 111.4, 124.4, "Estado:", 126.7, 20.2, "uf"},
        {74.1, 1.2, 24.9, "Praça Pagto.:", 27.3, 168.5, "cidade"},
        {78.8, 1.2, 24.9, "Insc. CNPJ N°:", 27.3, 74.0, "cnpj"},
        {78.8, 101.9, 124.6, "Inscr. Est. N°:", 127.0, 69.0, "inscricao_estadual"},
    };
    for (const Par& p : pares) {
        texto(p.de, p.topo, p.ate - p.de, 4.2, QString::fromUtf8(p.legenda), normal, direita);
        campo(p.valor, p.topo, p.largura, 4.2, p.coluna, negrito);
    }
    texto(149.8, 69.3, 9.0, 4.2, QStringLiteral("Cep:"));
    campo(161.1, 69.3, 35.0, 4.2, "cep", negrito);

    // Amount in words: a grey box with a white caption cell. The first copy's text grows
    // downwards when it needs more lines; the second keeps its height.
    celula(0.8, 83.9, 195.8, 11.9, cinza);
    celula(0.8, 83.9, 34.1, 11.9, branco);
    texto(0.8, 85.2, 34.1, 4.4, QStringLiteral("VALOR POR"), negrito, centro);
    texto(0.8, 90.0, 34.1, 4.4, QStringLiteral("EXTENSO"), negrito, centro);
    platform::ReportElement& extenso =
        campo(36.5, 86.0, 157.7, 9.0, "valor_extenso", normal, Qt::AlignHCenter | Qt::AlignTop);
    extenso.wordWrap = true;
    extenso.stretch = via == 1;

    // Acceptance by the payer.
    caixa(0.8, 96.3, 195.8, 21.2);
    platform::ReportElement& mensagem =
        campo(1.6, 97.1, 193.9, 11.5, "mensagem", normal, Qt::AlignLeft | Qt::AlignTop);
    mensagem.wordWrap = true;
    texto(4.0, 109.3, 46.5, 4.4, QStringLiteral("Em ______/_______/_______"), normal, centro);
    texto(4.0, 113.5, 46.5, 3.6, QStringLiteral("Data do Aceite"), pequena, centro);
    texto(110.1, 109.3, 75.9, 4.4, QStringLiteral("_______________________________________"), normal, centro);
    texto(110.1, 113.5, 75.9, 3.6, QStringLiteral("Assinatura do Sacado"), pequena, centro);

    // The issuer's signature.
    caixa(0.8, 118.0, 195.8, 15.6);
    campo(2.1, 118.8, 193.2, 5.6, "empresa", ReportFont{arial, 12, true}, centro);
    texto(27.3, 125.7, 140.2, 4.4,
          QStringLiteral("________________________________________________________________________"), normal, centro);
    texto(27.3, 129.9, 140.2, 3.6, QStringLiteral("Assinatura do emitente"), pequena, centro);

    texto(190.2, 130.4, 7.0, 3.0, QStringLiteral("%1ª Via").arg(via), ReportFont{arial, 6, true});
}

} // namespace

QStringList ColunasDuplicata()
{
    QStringList colunas;
    for (const char* c : kColunas) colunas << QString::fromLatin1(c).toUpper();
    return colunas;
}

QString SqlDuplicata()
{
    QStringList escolhidas;
    for (const char* c : kColunas) escolhidas << QStringLiteral("d.") + QString::fromLatin1(c);
    const QString comum = QString::fromUtf8(kComumBranco);
    const QString juncoes = QString::fromUtf8(kJuncoes);
    // Branch 1, the note's titles: a relation row names the note. Branch 2, the order's titles:
    // a relation row without note names the note's order. One row per title: the first
    // branch, then the first note by key.
    return QStringLiteral(R"(SELECT /*PRG# 9070*/ t.*
  FROM (SELECT DISTINCT ON (d.sequencial_titulo_receber) %1
          FROM (SELECT 1 AS ramo, tr.sequencial_titulo_receber, n.sequencial_nota_saida,%2
                       tr.valor AS valor_duplicata,
                       concat('**', tulva.extenso(tr.valor), '**') AS valor_extenso
                  FROM tulva.clausula_in ci
                  JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = ci.numero
                  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = n.sequencial_nota_saida%3
                UNION ALL
                SELECT 2 AS ramo, tr.sequencial_titulo_receber, n.sequencial_nota_saida,%2
                       n.valor_total_nota AS valor_duplicata,
                       concat('**', tulva.extenso(n.valor_total_nota), '**') AS valor_extenso
                  FROM tulva.clausula_in ci
                  JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = ci.numero
                  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_pedido = n.sequencial_pedido
                                                                AND r.sequencial_nota_saida IS NULL%3) d
         ORDER BY d.sequencial_titulo_receber, d.ramo, d.sequencial_nota_saida) t
 ORDER BY t.sacado, t.numero_fatura, t.data_vencimento)")
        .arg(escolhidas.join(QStringLiteral(", ")), comum, juncoes);
}

void MontaRelatorioDuplicata(platform::Report& relatorio, platform::RowSource& dados)
{
    relatorio.title = QStringLiteral("Duplicata");
    relatorio.paperMm = {210, 297};
    relatorio.landscape = false;
    relatorio.marginTop = relatorio.marginBottom = relatorio.marginLeft = relatorio.marginRight = 6.35;
    relatorio.data = &dados;
    relatorio.printIfEmpty = false;

    platform::ReportBand& detalhe = relatorio.band(platform::BandKind::Detail);
    detalhe.height = 278.9; // one title a page
    montaVia(detalhe, 0, 1);
    montaVia(detalhe, 140.2, 2);
    // The company's logo of the row, in both copies; a logo that cannot be read prints empty.
    detalhe.beforePrint = [&detalhe, &dados] {
        const QVariant bytes = dados.value(QStringLiteral("LOGOTIPO"));
        const QImage logo = bytes.isNull() ? QImage() : QImage::fromData(bytes.toByteArray());
        for (int via : {1, 2}) detalhe.element(QStringLiteral("LOGOTIPO_%1").arg(via)).image = logo;
        return true;
    };
}

bool VisualizaDuplicataPadrao(TF_eDocImpressaoBoleto& form)
{
    platform::Query& q = *form.Q_Duplicata;
    struct Fecha {
        platform::Query& q;
        ~Fecha() { q.close(); }
    } fecha{q};
    q.close();
    q.open();
    if (q.isEmpty()) return false;
    // The report's device is the screen: laid out here, shown in the preview.
    const platform::RenderedReport paginas = form.ppRpDuplicata.render();
    const auto previa = std::make_unique<frame::TF_Preview>(&form);
    if (const auto escolha = previa->Execute(paginas, form.ppRpDuplicata.title))
        platform::printPages(paginas, *escolha, form.ppRpDuplicata.title);
    return true;
}

} // namespace tulva::boleto_issuing
