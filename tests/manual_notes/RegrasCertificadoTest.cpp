// The certificate and transit-guide form's rules without a database: the printer geometry by the
// configured layout name, the "DIVERSOS" decision and the memo lines' line breaks.
#include "manual_notes/RegrasCertificado.h"

#include <gtest/gtest.h>

#include <optional>

namespace tulva::manual_notes {
namespace {

using platform::LinesPerInch;
using platform::Pitch;

const std::optional<LinesPerInch> o6 = LinesPerInch::Seis, o8 = LinesPerInch::Oito, keep{};
const std::optional<Pitch> p17 = Pitch::S17cpp, p20 = Pitch::S20cpp, same{};

// Turns a geometry into one comparable text: lines, columns, lines per inch and characters per
// inch. An empty field becomes "-", so "48/136/-/-" sets the sheet but leaves the spacing and the
// font alone.
std::string Descreve(const GeometriaImpressora& g)
{
    const auto n = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string("-"); };
    return n(g.linhas) + "/" + n(g.colunas) + "/" + (g.lpp ? (*g.lpp == LinesPerInch::Oito ? "8" : "6") : "-") + "/"
           + (g.fonte ? std::to_string(platform::charactersPerInch(*g.fonte)) : std::string("-"));
}

// The name is trimmed at both ends and then compared with exact case. An unknown or empty name
// gives 44 lines by 136 columns with no spacing or font.
TEST(RegrasCertificado, GeometriaDaGuiaPeloNomeAparadoComMaiusculasExatas)
{
    const struct {
        const char* nome;
        // Changes the result for the lorquest guide only: 63/140/8/17 with 1 and 44/136/6/17 with
        // 0. For pirelsa both values give the same geometry.
        int comestivel;
        const char* geometria;
    } casos[] = {
        {"ex_impressao_guia_transito_duvesca", 0, "57/155/8/20"},
        {"ex_ImpressaoGuiaTransitoDuvescaSinop   ", 0, "57/155/8/20"},  // trailing blanks match
        {"  ex_impressao_guia_transito_duvesca_iguatemi", 0, "57/155/8/20"},
        {"ex_impressao_guia_transito_sinop", 0, "44/136/6/20"},
        {"ex_impressao_guia_transito_ortembe", 0, "64/160/8/17"},
        {"ex_impressao_guia_transito_dastrelo", 0, "51/136/6/17"},
        {"ex_ImpressaoGuiaTransitoPelCora", 0, "48/133/6/17"},
        {"ex_impressao_guia_transito_casmeno", 0, "64/133/8/17"},
        {"ex_impressao_guia_transito_nuvari_cassilandia", 0, "48/136/-/-"},
        // lorquest switches on the products: edible a taller sheet at 8 lines per inch.
        {"ex_impressao_guia_transito_avulso_lorquest", 1, "63/140/8/17"},
        {"ex_impressao_guia_transito_avulso_lorquest ", 0, "44/136/6/17"},
        {"ex_impressao_guia_transito_pirelsa_alimentos", 1, "44/136/6/17"},
        {"ex_impressao_guia_transito_pirelsa_alimentos", 0, "44/136/6/17"},
        // Case counts: another name keeps the preset lines and columns only.
        {"EX_IMPRESSAO_GUIA_TRANSITO_ORTEMBE", 0, "44/136/-/-"},
        {"ex_impressaoguiatransitopelcora", 0, "44/136/-/-"},
        {"", 0, "44/136/-/-"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Descreve(GeometriaGuia(QString::fromLatin1(c.nome), c.comestivel)), c.geometria) << c.nome;
}

// Tells whether the products have to be looked at before the guide's geometry is asked for. It
// must trim and compare names as GeometriaGuia does, or the two would disagree about the same
// layout.
TEST(RegrasCertificado, SoAsGuiasLorquestEPirelsaOlhamOsProdutos)
{
    EXPECT_TRUE(GuiaVerificaComestivel(QStringLiteral("ex_impressao_guia_transito_avulso_lorquest  ")));
    // True even though the pirelsa geometry comes out the same for either answer.
    EXPECT_TRUE(GuiaVerificaComestivel(QStringLiteral("ex_impressao_guia_transito_pirelsa_alimentos")));
    EXPECT_FALSE(GuiaVerificaComestivel(QStringLiteral("EX_IMPRESSAO_GUIA_TRANSITO_AVULSO_LORQUEST")));
    // The certificate of the same lorquest layout doesn't count; the whole name is compared, not
    // its ending.
    EXPECT_FALSE(GuiaVerificaComestivel(QStringLiteral("ex_impressao_certificado_sanitario_avulso_lorquest")));
    EXPECT_FALSE(GuiaVerificaComestivel(QStringLiteral("ex_impressao_guia_transito_ortembe")));
}

// Differs from the guide in its fallback: an unknown name sets 44 lines and leaves the columns
// empty too. Tabs are trimmed like blanks, and spelling matters:
// ImpressaoCertificadoSanitarioPelcora is known, while the underscored pelcora name gets the
// fallback.
TEST(RegrasCertificado, GeometriaDoCertificadoPeloNomeAparado)
{
    const struct {
        const char* nome;
        const char* geometria;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_duvesca", "57/155/8/20"},
        {"ex_impressao_certificado_sanitario_sertiva\t ", "57/155/8/20"},
        {"ex_impressao_certificado_sanitario_duvesca_iguatemi", "57/155/8/20"},
        {"ex_ImpressaoCertificadoSanitarioDuvescaSinop", "57/155/8/20"},
        {"ex_impressao_certificado_sanitario_duvesca_jiparana", "57/155/8/20"},
        {"ex_impressao_certificado_sanitario_ortembe   ", "64/160/8/17"},
        {"ex_ImpressaoCertificadoSanitarioPelcora", "48/133/6/17"},
        {"ex_impressao_certificado_sanitario_pelcora", "44/-/-/-"},
        {"ex_impressao_certificado_sanitario_linferro", "44/94/6/10"},
        {"ex_impressao_certificado_sanitario_casmeno", "64/133/8/17"},
        {"ex_impressao_certificado_sanitario_avulso_lorquest", "44/136/6/17"},
        {"ex_impressao_certificado_sanitario_pirelsa_alimentos", "48/136/6/17"},
        {"ex_impressao_certificado_sanitario_morvelo", "44/-/-/-"},
        {"EX_IMPRESSAO_CERTIFICADO_SANITARIO_ORTEMBE", "44/-/-/-"},
        // A guide's name is no certificate's.
        {"ex_impressao_guia_transito_ortembe", "44/-/-/-"},
    };
    for (const auto& c : casos) EXPECT_EQ(Descreve(GeometriaCertificado(QString::fromLatin1(c.nome))), c.geometria) << c.nome;
}

// "DIVERSOS" needs both the consignee and the destination to differ from the reference pair; one
// alone is not enough. The comparison is exact, so a change of case counts as a difference.
TEST(RegrasCertificado, DiversosDecididoNaPrimeiraLinhaEMantido)
{
    const struct {
        const char* caso;
        const char *consignatario, *destino; // of the row printed first
        bool diversos;
    } casos[] = {
        {"both vary", "Mercado B", "Dourados - MS", true},
        {"only the consignee varies", "Mercado B", "Campo Grande - MS", false},
        {"only the destination varies", "Mercado A", "Dourados - MS", false},
        {"neither varies", "Mercado A", "Campo Grande - MS", false},
        {"compared exactly (case)", "MERCADO A", "CAMPO GRANDE - MS", true},
    };
    for (const auto& c : casos) {
        // The state carries the decision from row to row, so each case needs a new one; a shared
        // one would keep the first case's answer.
        EstadoDiversos e;
        VerificaDiversos(e, QStringLiteral("Mercado A"), QStringLiteral("Campo Grande - MS"), QString::fromUtf8(c.consignatario),
                         QString::fromUtf8(c.destino));
        EXPECT_EQ(e.ImprimeDiversos, c.diversos) << c.caso;
        // Set also when the answer is no, since a "no" from the first row has to hold as firmly as
        // a "yes".
        EXPECT_TRUE(e.ChecouDiversos) << c.caso;
        EXPECT_EQ(e.Consignatario_Fim, QString::fromUtf8(c.consignatario)) << c.caso;
        // A later row keeps the decision, whatever it holds, and is still the last seen.
        const bool antes = e.ImprimeDiversos;
        // Feeds the row that would reverse the decision if it were taken again: the reference pair
        // itself after a "yes", and X with Y, which both differ, after a "no".
        VerificaDiversos(e, QStringLiteral("Mercado A"), QStringLiteral("Campo Grande - MS"), antes ? QStringLiteral("Mercado A") : QStringLiteral("X"),
                         antes ? QStringLiteral("Campo Grande - MS") : QStringLiteral("Y"));
        EXPECT_EQ(e.ImprimeDiversos, antes) << c.caso;
        // The last seen values move on even though the decision is settled.
        EXPECT_EQ(e.Destino_Fim, antes ? QStringLiteral("Campo Grande - MS") : QStringLiteral("Y")) << c.caso;
    }
}

// Each CR or LF becomes one blank, so "\r\n" gives two and the text keeps its length. Only the
// first N characters are searched, N being the length of the trimmed text. For "  A\nB  " N is 3
// and the break at index 3 stays; for " A\nBC " N is 4 and the break at index 2 is replaced.
TEST(RegrasCertificado, RemoveCharTrocaQuebrasDentroDoComprimentoAparado)
{
    const struct {
        const char* linha;
        const char* esperado;
    } casos[] = {
        {"LOTE 12\r\nLACRE 3", "LOTE 12  LACRE 3"},
        {"A\nB\rC", "A B C"},
        {"SEM QUEBRA", "SEM QUEBRA"},
        {"", ""},
        // The breaks after the trimmed length stay, and nothing is trimmed.
        {"AB\r\n", "AB\r\n"},
        {"AB \n", "AB \n"},
        // The length is counted from the line's start: leading blanks push a break out of it.
        {"  A\nB  ", "  A\nB  "},
        {" A\nBC ", " A BC "},
    };
    for (const auto& c : casos) EXPECT_EQ(RemoveChar(QString::fromLatin1(c.linha)), QString::fromLatin1(c.esperado)) << c.linha;
}

} // namespace
} // namespace tulva::manual_notes
