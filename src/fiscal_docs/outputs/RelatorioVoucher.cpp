/*
 * Finds the open credit vouchers of one entry note and previews them as a report. VisualizaVoucher
 * runs SqlVoucher, gives up when no row comes back, and otherwise builds a RelatorioVoucher on the
 * result. The constructor lays out the bands and ties the fields to column names, while the logo
 * is filled in later, by prepare, in the image element the constructor named.
 */
#include "fiscal_docs/outputs/RelatorioVoucher.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Field.h"

namespace tulva::fiscal_docs::outputs {

namespace {

using platform::ReportFont;

QString Texto(const QVariant& v) { return v.toString(); }
// A null amount stays blank instead of printing as zero.
QString Dinheiro(const QVariant& v)
{
    return v.isNull() ? QString() : platform::formatNumber(QStringLiteral("#,##0.00"), v.toDouble());
}

} // namespace

// An order can have several outgoing notes; the lateral join takes the one with the lowest
// sequential, so a bulletin is not repeated. As a left join it also keeps a bulletin without an
// outgoing note, whose number and series then print blank. A null voucher_utilizado counts as not
// spent.
QString SqlVoucher()
{
    return QStringLiteral(R"(
    SELECT b.id_boletim_ocorrencia_dev, ne.nota_entrada, ne.serie AS serie_entrada,
           ns.nota_saida, ns.serie AS serie_saida, ne.valor_total,
           ne.sequencial_nota_entrada AS numero_voucher
      FROM tulva_mat.nota_entrada ne
      JOIN tulva_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = ne.sequencial_nota_entrada
      LEFT JOIN LATERAL (SELECT s.nota_saida, s.serie FROM tulva_mat.nota_saida s
                          WHERE s.sequencial_pedido = b.sequencial_pedido
                          ORDER BY s.sequencial_nota_saida LIMIT 1) ns ON true
     WHERE ne.id_nota_fiscal = :id_notafiscal
       AND b.opcao_devolucao = 'C'
       AND coalesce(ne.voucher_utilizado, 0) = 0
     ORDER BY b.id_boletim_ocorrencia_dev)");
}

RelatorioVoucher::~RelatorioVoucher() = default;

RelatorioVoucher::RelatorioVoucher(const platform::Result& linhas, std::function<QImage()> logotipo)
    : linhas_(std::make_unique<platform::TableRowSource>(linhas)), logotipo_(std::move(logotipo))
{
    title = QStringLiteral("VOUCHER");
    // The report gets a bare pointer; linhas_ owns the row source and must live as long as the
    // report reads from it.
    data = linhas_.get();
    printIfEmpty = false;
    const double w = contentWidth();
    const ReportFont normal{QStringLiteral("Arial"), 10};
    const ReportFont negrito{QStringLiteral("Arial"), 10, true};
    const ReportFont grande{QStringLiteral("Arial"), 16, true};

    platform::ReportBand& cabecalho = band(platform::BandKind::PageHeader);
    cabecalho.height = 22;
    // prepare looks the image up by this name, so the two must change together.
    cabecalho.image(0, 0, 40, 15).name = QStringLiteral("Logotipo");
    cabecalho.element(QStringLiteral("Logotipo")).keepAspect = true;
    cabecalho.label(45, 2, w - 45, 10, title, grande, Qt::AlignRight | Qt::AlignVCenter);
    cabecalho.line(0, 18, w, 0, 0.4);

    // One block a bulletin, its captions on the left.
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    const double rotulo = 50;
    double y = 2;
    // Puts a caption and its field at the current y without moving y, so a second pair can share
    // the line. A width of 0 means the rest of the page; with 40 the field ends at 90 and "Série"
    // starts at 92.
    const auto linha = [&](const char* legenda, const char* campo, std::function<QString(const QVariant&)> formato,
                           double largura = 0) {
        detalhe.label(0, y, rotulo, 6, QString::fromUtf8(legenda), negrito);
        detalhe.field(rotulo, y, largura > 0 ? largura : w - rotulo, 6, QString::fromLatin1(campo), normal).format =
            std::move(formato);
    };
    linha("Voucher Nº", "NUMERO_VOUCHER", Texto);
    y += 7;
    linha("Boletim de Ocorrência", "ID_BOLETIM_OCORRENCIA_DEV", Texto);
    y += 7;
    linha("Nota de Entrada", "NOTA_ENTRADA", Texto, 40);
    detalhe.label(rotulo + 42, y, 14, 6, QStringLiteral("Série"), negrito);
    detalhe.field(rotulo + 57, y, 20, 6, QStringLiteral("SERIE_ENTRADA"), normal).format = Texto;
    y += 7;
    linha("Nota de Saída", "NOTA_SAIDA", Texto, 40);
    detalhe.label(rotulo + 42, y, 14, 6, QStringLiteral("Série"), negrito);
    detalhe.field(rotulo + 57, y, 20, 6, QStringLiteral("SERIE_SAIDA"), normal).format = Texto;
    y += 7;
    linha("Valor", "VALOR_TOTAL", Dinheiro, 40);
    y += 9;
    detalhe.line(0, y, w, 0, 0.25);
    // The height follows from the steps above: five lines from 2 to 30, the rule at 39, the band
    // 42 high. A line added above moves both by itself.
    detalhe.height = y + 3;
}

void RelatorioVoucher::prepare()
{
    logotipo_.placeIn(band(platform::BandKind::PageHeader).element(QStringLiteral("Logotipo")));
}

bool VisualizaVoucher(platform::Connection& banco, double idNotaFiscal)
{
    const platform::Result linhas = banco.exec(SqlVoucher(), {{QStringLiteral("id_notafiscal"), idNotaFiscal}});
    // Without rows no preview opens, and the caller learns it from the false.
    if (linhas.rowCount() == 0) return false;
    RelatorioVoucher relatorio(linhas, [&banco] { return frame::LogotipoEmpresa(banco); });
    relatorio.preview();
    return true;
}

} // namespace tulva::fiscal_docs::outputs
