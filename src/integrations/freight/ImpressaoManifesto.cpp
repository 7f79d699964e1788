// The printed cargo manifest as pages of placed texts.
#include "integrations/freight/ImpressaoManifesto.h"

#include "frame/Texto.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::integrations::freight {

using namespace Qt::StringLiterals;
using platform::FonteSet;
using platform::TipoFonte;

namespace {

// Reads the notes of a bill's manifests, lays them out as pages of placed texts and prints those
// pages as one job. LinhasManifesto turns the query's rows into plain records, PaginasManifesto
// splits them into pages with header and footer, and ImprimePaginasManifesto passes each page to
// ImprimeCampos. The layout needs neither database nor printer, so the page breaks are settled
// before a job is opened. PreparaImpressoraManifesto only sets the printer's properties and opens
// nothing.
constexpr int kPrimeiraLinha = 9;
// The last line is inclusive: 9 to 41 holds 33 notes, so a 34th note starts a second page. The
// footer's line must stay below this one.
constexpr int kUltimaLinha = 41;
constexpr int kLinhaRodape = 45;

QString texto(const QVariant& v) { return platform::isNull(v) ? QString() : platform::textOf(v); }

} // namespace

std::vector<std::vector<CampoImpresso>> PaginasManifesto(const std::vector<LinhaManifesto>& linhas, const QString& cidadeRodape,
                                                       const QDate& data)
{
    const FonteSet c12{TipoFonte::comp12};
    const FonteSet c17{TipoFonte::comp17};
    // The date's parts are worked out once, so the header and footer of every page carry the same
    // day.
    const QString dia = data.toString(u"dd"_s);
    const QString mes = frame::MesExtenso(data.month()).toUpper();
    const QString ano = data.toString(u"yyyy"_s);
    std::vector<std::vector<CampoImpresso>> paginas;
    // Texts go to the last page in the list, so a page must have been added before cabecalho,
    // rodape or a note's line is placed.
    const auto imp = [&paginas](int linha, int coluna, const QString& t, FonteSet fonte) {
        paginas.back().push_back({linha, coluna, fonte, t});
    };
    // The header takes plate, city and manifest number from the row that opens the page; later
    // rows on that page don't change it.
    const auto cabecalho = [&](const LinhaManifesto& l) {
        imp(0, 1, u" "_s, c17);
        imp(1, 1, u" "_s, c12);
        imp(3, 60, u"PLACA:"_s, c17);
        imp(3, 68, l.placa, c17);
        imp(4, 123, l.cidadeEmpresa, c17);
        // A Null manifest number prints as 000000, and number 57 as 000057.
        imp(4, 151, QString::number(qint64(platform::isNull(l.numeroManifesto) ? 0.0 : l.numeroManifesto.toDouble())).rightJustified(6, u'0'),
            c12);
        imp(5, 122, dia, c17);
        imp(5, 125, u"DE"_s, c17);
        imp(5, 128, mes, c17);
        imp(5, 141, u"DE"_s, c17);
        imp(5, 144, ano, c17);
    };
    const auto rodape = [&](const QString& observacao) {
        imp(kLinhaRodape, 2, observacao, c17);
        imp(kLinhaRodape, 114, cidadeRodape, c17);
        imp(kLinhaRodape, 131, u" / "_s, c17);
        imp(kLinhaRodape, 134, dia, c17);
        imp(kLinhaRodape, 137, u"DE"_s, c17);
        imp(kLinhaRodape, 140, mes, c17);
        imp(kLinhaRodape, 150, u"DE"_s, c17);
        imp(kLinhaRodape, 153, ano, c17);
    };

    // Without rows a single page is still built from an empty record: blank plate and company
    // city, manifest 000000 and no observation, but with the date and the footer's city given.
    if (linhas.empty()) {
        paginas.emplace_back();
        cabecalho({});
        rodape({});
        return paginas;
    }
    int linha = kPrimeiraLinha;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const LinhaManifesto& l = linhas[i];
        // The line counter doubles as the page marker: it returns to the first line only after a
        // footer has closed the page, so finding it there means that a new page is due.
        if (i == 0 || linha == kPrimeiraLinha) {
            paginas.emplace_back();
            cabecalho(l);
        }
        imp(linha, 2, texto(l.numeroCtrc), c17);
        imp(linha, 17, l.serieConhecimento, c17);
        imp(linha, 25, texto(l.notaSaida), c17);
        imp(linha, 39, l.serie, c17);
        const QString valor = platform::formatNumber(u"0.00"_s, l.valorTotal);
        // The value ends at column 58: "150.00" has six characters and starts at 53.
        imp(linha, ColunaDireita(58, valor), valor, c17);
        imp(linha, 65, l.empresa, c17);
        imp(linha, 115, l.cliente, c17);
        ++linha;
        // A full page ends with its footer; the last line's page ends with it too, and a page
        // is only started for a line that follows.
        if (linha > kUltimaLinha || i + 1 == linhas.size()) {
            // The footer takes the observation of the page's last row. With exactly 33 rows both
            // conditions hold on the same row, which gives one footer and no empty second page.
            rodape(l.observacao);
            linha = kPrimeiraLinha;
        }
    }
    return paginas;
}

std::vector<LinhaManifesto> LinhasManifesto(platform::Connection& banco, const QVariant& idFrete)
{
    // The inner joins drop an item whose note is not found, while the left joins keep a note
    // without company or client and leave those names blank. A note held by two manifests of the
    // bill comes back twice. The item's id ends the ordering, so rows with equal note and manifest
    // numbers keep a fixed order between prints.
    const platform::Result r = banco.exec(uR"(
SELECT f.numero_ctrc, 'U' AS serie_conhecimento, ns.nota_saida, ns.serie, ns.valor_total_nota, f.placa, m.numero_manifesto,
       c.razao_social AS cliente, e.razao_social AS empresa, e.cidade AS cidade_empresa, m.observacao
  FROM tulva_pec.manifesto_carga m
  JOIN tulva_pec.item_manifesto_carga i ON i.id_manifesto_carga = m.id_manifesto_carga
  JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
  LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
  JOIN tulva_pec.frete_ctrc f ON f.id_frete_ctrc = m.id_frete_ctrc
 WHERE m.id_frete_ctrc = :frete
 ORDER BY ns.nota_saida, m.numero_manifesto, i.id_item_manifesto_carga)"_s,
                                          {{u"frete"_s, idFrete}});
    std::vector<LinhaManifesto> linhas;
    linhas.reserve(std::size_t(r.rowCount()));
    for (int i = 0; i < r.rowCount(); ++i) {
        LinhaManifesto l;
        // Columns are read by position, so a change in the SELECT's order must be repeated in
        // these indexes. The bill, note and manifest numbers stay variants so that a Null can
        // still be told from zero; a Null note value becomes 0 and prints as 0.00.
        l.numeroCtrc = r.value(i, 0);
        l.serieConhecimento = r.value(i, 1).toString();
        l.notaSaida = r.value(i, 2);
        l.serie = r.value(i, 3).toString();
        l.valorTotal = r.value(i, 4).toDouble();
        l.placa = r.value(i, 5).toString();
        l.numeroManifesto = r.value(i, 6);
        l.cliente = r.value(i, 7).toString();
        l.empresa = r.value(i, 8).toString();
        l.cidadeEmpresa = r.value(i, 9).toString();
        l.observacao = r.value(i, 10).toString();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

void PreparaImpressoraManifesto(platform::MatrixPrinter& impressora)
{
    impressora.TamanhoQteLinhas = kLinhasManifesto;
    impressora.TamanhoQteColunas = kColunasManifesto;
    impressora.TamanhoQteLPP = platform::LinesPerInch::Seis;
    // This is only the default pitch: PaginasManifesto gives each of its texts a pitch of its own,
    // comp12 or comp17.
    impressora.FonteTamanhoPadrao = platform::Pitch::S20cpp;
    impressora.PortaComunicacao = u"LPT1"_s;
    impressora.NumerodeCopias = 1;
    impressora.marginTop = impressora.marginBottom = impressora.marginLeft = impressora.marginRight = 10;
    impressora.title = u"Gerado por RDprint"_s;
}

void ImprimePaginasManifesto(platform::MatrixPrinter& impressora, const std::vector<std::vector<CampoImpresso>>& paginas)
{
    // Opening stands outside the try, so a failure to open is raised without calling Abortar.
    impressora.Abrir();
    try {
        bool primeira = true;
        for (const std::vector<CampoImpresso>& pagina : paginas) {
            // The exchange yields true only on the first pass, so the feed comes between pages:
            // three pages make two feeds, with no blank sheet in front.
            if (!std::exchange(primeira, false)) impressora.Novapagina();
            ImprimeCampos(impressora, pagina);
        }
        // Closing is inside the try, so a failure while the job is being finished also discards
        // it.
        impressora.Fechar();
    } catch (...) {
        impressora.Abortar();
        throw;
    }
}

} // namespace tulva::integrations::freight
