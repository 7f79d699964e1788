// The certificate and transit-guide form's rules: printer geometry by layout name, "DIVERSOS",
// memo line breaks and the totals blocks as position tables.
#include "manual_notes/RegrasCertificado.h"

#include "frame/Texto.h"
#include "platform/Numbers.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Holds the printing rules of certificates and transit guides as tables, and the functions that
// read them. A layout name is looked up in the geometry tables, with a fallback when no row bears
// it. For a totals block, TextosTotais picks the block's position table, takes the place for the
// billing method, tests each row's condition, builds its text from DadosTotais and adds it to the
// list to print. The "DIVERSOS" decision comes from VerificaDiversos and reaches the rows through
// DadosTotais, so it has to be taken before the totals are built. Moving a printed field is a
// change of table numbers.
struct LinhaGeometria {
    // An initializer_list refers to its names without owning them. That holds here because the
    // rows are aggregates with static storage, so the names live as long as the tables; a row
    // filled from a temporary list would be left dangling.
    std::initializer_list<const char*> nomes;
    GeometriaImpressora geometria;
};

// For a guide name found nowhere: lines and columns are set, while the two empty members leave the
// printer's line spacing and pitch as they are.
const GeometriaImpressora kOutraGuia{44, 136, {}, {}};

// The guides by name, first match wins; the two that look at the products are apart.
const LinhaGeometria kGuias[] = {
    {{"ex_impressao_guia_transito_duvesca", "ex_ImpressaoGuiaTransitoDuvescaSinop",
      "ex_impressao_guia_transito_duvesca_iguatemi"},
     {57, 155, LinesPerInch::Oito, Pitch::S20cpp}},
    {{"ex_impressao_guia_transito_sinop"}, {44, 136, LinesPerInch::Seis, Pitch::S20cpp}},
    {{"ex_impressao_guia_transito_ortembe"}, {64, 160, LinesPerInch::Oito, Pitch::S17cpp}},
    {{"ex_impressao_guia_transito_dastrelo"}, {51, 136, LinesPerInch::Seis, Pitch::S17cpp}},
    {{"ex_ImpressaoGuiaTransitoPelCora"}, {48, 133, LinesPerInch::Seis, Pitch::S17cpp}},
    {{"ex_impressao_guia_transito_casmeno"}, {64, 133, LinesPerInch::Oito, Pitch::S17cpp}},
    {{"ex_impressao_guia_transito_nuvari_cassilandia"}, {48, 136, {}, {}}},
};
// Outside kGuias because a table row holds one fixed geometry, and this guide has two, chosen by
// the edible check.
const char* const kGuiaLorquest = "ex_impressao_guia_transito_avulso_lorquest";
const char* const kGuiaPirelsa = "ex_impressao_guia_transito_pirelsa_alimentos";
const GeometriaImpressora kLorquestComestivel{63, 140, LinesPerInch::Oito, Pitch::S17cpp};
const GeometriaImpressora kGuiaComum{44, 136, LinesPerInch::Seis, Pitch::S17cpp};

const LinhaGeometria kCertificados[] = {
    {{"ex_impressao_certificado_sanitario_duvesca", "ex_impressao_certificado_sanitario_sertiva",
      "ex_impressao_certificado_sanitario_duvesca_iguatemi", "ex_ImpressaoCertificadoSanitarioDuvescaSinop",
      "ex_impressao_certificado_sanitario_duvesca_jiparana"},
     {57, 155, LinesPerInch::Oito, Pitch::S20cpp}},
    {{"ex_impressao_certificado_sanitario_ortembe"}, {64, 160, LinesPerInch::Oito, Pitch::S17cpp}},
    // The linferro form's own page, which its layout also sets: only before the job opens does
    // it take effect.
    {{"ex_impressao_certificado_sanitario_linferro"}, {44, 94, LinesPerInch::Seis, Pitch::S10cpp}},
    // Kept under the name it was deployed with, which no export bears: the pelcora layout prints
    // on the 44-line page, where its last line (35) fits.
    {{"ex_ImpressaoCertificadoSanitarioPelcora"}, {48, 133, LinesPerInch::Seis, Pitch::S17cpp}},
    {{"ex_impressao_certificado_sanitario_casmeno"}, {64, 133, LinesPerInch::Oito, Pitch::S17cpp}},
    {{"ex_impressao_certificado_sanitario_avulso_lorquest"}, {44, 136, LinesPerInch::Seis, Pitch::S17cpp}},
    {{"ex_impressao_certificado_sanitario_pirelsa_alimentos"}, {48, 136, LinesPerInch::Seis, Pitch::S17cpp}},
};
// For a certificate name without a row only the 44 lines are set. Columns, too, keep the printer's
// value here, unlike kOutraGuia, which sets 136.
const GeometriaImpressora kOutroCertificado{44, {}, {}, {}};

// Linear search over either table, case-sensitive after trimming. The pointer leads into a static
// table, so it stays valid after the return; null means no row has the name, and each caller then
// supplies its own fallback.
const GeometriaImpressora* procura(const auto& tabela, const QString& layout)
{
    const QString nome = layout.trimmed();
    for (const LinhaGeometria& l : tabela)
        for (const char* n : l.nomes)
            if (nome == QLatin1String(n)) return &l.geometria;
    return nullptr;
}

} // namespace

// Tests the same two constants as GeometriaGuia. Another guide whose geometry depends on the
// products has to be added in both functions, or its check result would not be asked for.
bool GuiaVerificaComestivel(const QString& layout)
{
    const QString nome = layout.trimmed();
    return nome == QLatin1String(kGuiaLorquest) || nome == QLatin1String(kGuiaPirelsa);
}

GeometriaImpressora GeometriaGuia(const QString& layout, int comestivel)
{
    // The table is asked first, so `comestivel` has no effect on a name listed there.
    if (const GeometriaImpressora* g = procura(kGuias, layout)) return *g;
    const QString nome = layout.trimmed();
    // Any nonzero result counts as edible: 1 gives 63 lines by 140 columns at eight lines per
    // inch, 0 gives 44 by 136 at six.
    if (nome == QLatin1String(kGuiaLorquest)) return comestivel != 0 ? kLorquestComestivel : kGuiaComum;
    if (nome == QLatin1String(kGuiaPirelsa)) return kGuiaComum;
    return kOutraGuia;
}

GeometriaImpressora GeometriaCertificado(const QString& layout)
{
    if (const GeometriaImpressora* g = procura(kCertificados, layout)) return *g;
    return kOutroCertificado;
}

void VerificaDiversos(EstadoDiversos& estado, const QString& consignatarioIni, const QString& destinoIni,
                      const QString& consignatario, const QString& destino)
{
    // The last consignee and destination are stored on every call, before the early return, so
    // they follow the printed rows even after the decision is fixed.
    estado.Consignatario_Fim = consignatario;
    estado.Destino_Fim = destino;
    if (estado.ChecouDiversos) return;
    // Both must differ. From "A"/"X" to "B"/"X" gives false, and a later row "B"/"Y" does not
    // change it, because ChecouDiversos is set by then. Deciding again takes a state with that
    // flag cleared.
    estado.ImprimeDiversos = consignatarioIni != estado.Consignatario_Fim && destinoIni != estado.Destino_Fim;
    estado.ChecouDiversos = true;
}

QString RemoveChar(const QString& linha)
{
    // The length without leading and trailing blanks and control characters.
    const auto brancoOuControle = [](QChar c) { return c.unicode() <= 0x20; };
    // Only measures: the blanks at the ends are counted out here but stay in the result.
    qsizetype inicio = 0, fim = linha.size();
    while (inicio < fim && brancoOuControle(linha.at(inicio))) ++inicio;
    while (fim > inicio && brancoOuControle(linha.at(fim - 1))) --fim;
    QString out = linha;
    // Breaks become blanks one for one, so the text keeps its length. In "A\r\nB\r\n" n is 4: the
    // inner pair turns into two blanks and the final pair, beyond n, stays.
    const qsizetype n = fim - inicio;
    for (qsizetype i = 0; i < n && i < out.size(); ++i)
        if (out.at(i) == u'\r' || out.at(i) == u'\n') out[i] = u' ';
    return out;
}

namespace {

using Conteudo = std::function<QString(const DadosTotais&)>;
using Condicao = std::function<bool(const DadosTotais&)>;

// A line of a block: its place with the billing method "METODO_C" (M) and with any other
// (0: not printed there), what it prints, when, and whether in the normal font.
struct CampoTotais {
    // The line for each method is also its switch: 0 in linhaOutro drops the row for every method
    // but METODO_C, whatever its column says.
    int linhaM, colunaM, linhaOutro, colunaOutro;
    Conteudo conteudo;
    // Left empty, the row has no condition. It must be tested before it is called, since calling
    // an empty std::function throws.
    Condicao quando = {};
    bool fonteNormal = false;
};
using TabelaTotais = std::vector<CampoTotais>;

// The same place for both methods.
CampoTotais em(int linha, int coluna, Conteudo c, Condicao q = {}, bool normal = false)
{
    return {linha, coluna, linha, coluna, std::move(c), std::move(q), normal};
}

// Contents.
QString NOTAS(const DadosTotais& d) { return d.NOTAS; }
QString serie(const DadosTotais& d) { return d.edSerie; }
QString peso(const DadosTotais& d) { return frame::AlinhaDireita(platform::formatFloat(u",0.000"_s, d.Total_Peso), 15); }
QString quantidade(const DadosTotais& d)
{
    return frame::AlinhaDireita(platform::formatFloat(u",0.00"_s, d.Total_Quantidade), 10);
}
QString graus(const DadosTotais& d) { return d.edGrau1 + u' ' + d.edGrau2; }
QString PONTO_EMBARQUE(const DadosTotais& d) { return d.PONTO_EMBARQUE; }
QString REMETENTE(const DadosTotais& d) { return d.REMETENTE; }
QString EMBARCADOR(const DadosTotais& d) { return d.EMBARCADOR; }
QString DESTINO(const DadosTotais& d) { return d.DESTINO; }
QString cidadeGerenciador(const DadosTotais& d) { return d.CIDADE_EMPRESA; }
QString nomeEmpresaGerenciador(const DadosTotais& d) { return d.NOME_EMPRESA; }
QString nomeFirma(const DadosTotais& d) { return d.nomeFirma; }
QString registroPlanta(const DadosTotais& d) { return d.registroPlanta; }
QString firmaComRegistro(const DadosTotais& d) { return d.firmaComRegistro; }
// Ignores its data, but keeps the parameter so that it fits Conteudo like the other contents.
QString diversos(const DadosTotais&) { return u"DIVERSOS"_s; }
QString Consignatario_Ini(const DadosTotais& d) { return d.Consignatario_Ini; }
// Makes the "DIVERSOS" choice inside the content, so one row serves both cases when they share a
// place. Where the places differ, a table uses two rows with comDiversos and semDiversos instead.
QString consignatario(const DadosTotais& d) { return d.ImprimeDiversos ? u"DIVERSOS"_s : d.Consignatario_Ini; }
QString destino(const DadosTotais& d) { return d.ImprimeDiversos ? u"DIVERSOS"_s : d.DESTINO; }
QString meioTransporte(const DadosTotais& d) { return d.edMeioTransporte; }
QString rodoviario(const DadosTotais& d) { return u"Rodoviário - "_s + d.edMeioTransporte; }
// Chooses between the two wordings by itself, which lets the ortembe table do with a single row
// where the others have a dados1 and dadosNao1 pair.
QString transporte(const DadosTotais& d) { return d.imprimeDados ? rodoviario(d) : d.edMeioTransporte; }
// The fixed part keeps this text from ever being empty, so the row is placed even without an
// establishment or number. "ABC" and "123" give "ABC- S.I.F 123".
QString origemComSif(const DadosTotais& d) { return d.ESTABELECIMENTO_ORIGEM + u"- S.I.F "_s + d.EdtSif; }
QString origemDigitadaOuSif(const DadosTotais& d)
{
    // What was typed replaces the whole text, the S.I.F number included.
    return d.edtEstabelecimentoOrigem.isEmpty() ? origemComSif(d) : d.edtEstabelecimentoOrigem;
}
QString horaLacre(const DadosTotais& d) { return d.horaLacre; }
QString lacre(const DadosTotais& d) { return d.edNumeroLacre; }
QString vias(const DadosTotais& d) { return platform::formatFloat(u"00"_s, d.edVias); }
QString local(const DadosTotais& d) { return frame::AlinhaDireita(d.CIDADE, 24) + u','; }
// An invalid date gives an empty string, so the day is then left off the page; the year behaves
// the same way.
QString diaHoje(const DadosTotais& d) { return d.hoje.toString(u"dd"_s); }
QString mesHoje(const DadosTotais& d) { return frame::NomeMes(d.hoje.month()); }
QString anoHoje(const DadosTotais& d) { return d.hoje.toString(u"yyyy"_s); }
QString diaEmissao(const DadosTotais& d) { return d.DATA_EMISSAO.toString(u"dd"_s); }
QString mesEmissao(const DadosTotais& d) { return frame::NomeMes(d.DATA_EMISSAO.month()); }
QString anoEmissao(const DadosTotais& d) { return d.DATA_EMISSAO.toString(u"yyyy"_s); }

// Conditions.
bool dados1(const DadosTotais& d) { return d.imprimeDados; }
// The exact opposite of dados1, so of two rows for one field, one under each condition, exactly
// one prints.
bool dadosNao1(const DadosTotais& d) { return !d.imprimeDados; }
bool comDiversos(const DadosTotais& d) { return d.ImprimeDiversos; }
bool semDiversos(const DadosTotais& d) { return !d.ImprimeDiversos; }

// Lets the last member of a row be read as a word. The {} written before it is the empty condition
// and has to stay, as members are filled by position.
const bool normal = true;

// The numbers run line and column for METODO_C, then line and column for the other methods. The
// series stands at 23/44 with METODO_C and at 23/60 otherwise; rows ending in 0, 0 belong to
// METODO_C alone. The table is built on the first call and shared afterwards.
const TabelaTotais& kCertificadoSanitario()
{
    static const TabelaTotais t = {
        {23, 24, 23, 32, NOTAS},
        {23, 44, 23, 60, serie},
        {23, 66, 23, 76, peso},
        {23, 87, 23, 97, quantidade},
        {23, 103, 23, 113, graus},
        {26, 31, 0, 0, PONTO_EMBARQUE},
        {26, 95, 0, 0, REMETENTE},
        {28, 97, 0, 0, EMBARCADOR},
        em(26, 37, cidadeGerenciador, dados1),
        em(26, 103, nomeEmpresaGerenciador, dados1),
        {27, 25, 27, 33, nomeFirma},
        {27, 89, 27, 103, diversos, comDiversos},
        {27, 99, 26, 95, Consignatario_Ini, semDiversos},
        em(28, 47, registroPlanta, dados1),
        em(28, 103, nomeEmpresaGerenciador, dados1),
        {29, 28, 29, 35, meioTransporte, dadosNao1},
        em(29, 39, rodoviario, dados1),
        em(29, 96, diversos, comDiversos),
        {29, 92, 29, 96, DESTINO, semDiversos},
        {30, 38, 30, 47, horaLacre},
        {30, 89, 30, 100, lacre},
        {31, 79, 31, 87, vias},
        {34, 87, 34, 94, diaHoje, {}, normal},
        {34, 97, 34, 106, mesHoje, {}, normal},
        {34, 122, 34, 135, anoHoje, {}, normal},
    };
    return t;
}

// Serves the ortembe certificate and the ortembe guide alike, so a moved row moves on both. Every
// row uses em(), so the billing method makes no difference here.
const TabelaTotais& kOrtembe()
{
    static const TabelaTotais t = {
        em(38, 25, NOTAS),
        em(38, 83, serie),
        em(38, 135, graus),
        em(41, 34, PONTO_EMBARQUE),
        em(41, 101, REMETENTE),
        em(42, 103, consignatario),
        em(43, 41, origemComSif, dadosNao1),
        em(43, 41, registroPlanta, dados1),
        em(43, 41, nomeEmpresaGerenciador, dados1),
        em(43, 100, EMBARCADOR),
        em(44, 33, transporte),
        em(44, 98, destino),
        em(45, 48, horaLacre),
        em(46, 30, lacre),
        em(47, 99, vias),
        em(51, 68, local, {}, normal),
        em(51, 114, diaHoje, {}, normal),
        em(51, 125, mesHoje, {}, normal),
        em(51, 151, anoHoje, {}, normal),
    };
    return t;
}

// Here the two methods often differ in line as well as column: the firm's name goes to 25/28 with
// METODO_C and to 27/33 otherwise. The place line is printed with METODO_C only, while the date
// prints with both.
const TabelaTotais& kNuvari()
{
    static const TabelaTotais t = {
        {23, 25, 23, 32, NOTAS},
        {23, 55, 23, 60, serie},
        {23, 71, 23, 76, peso},
        {23, 92, 23, 97, quantidade},
        {23, 107, 23, 113, graus},
        {24, 31, 0, 0, PONTO_EMBARQUE},
        {24, 95, 0, 0, REMETENTE},
        {26, 97, 0, 0, EMBARCADOR},
        {26, 41, 0, 0, origemComSif},
        em(26, 37, cidadeGerenciador, dados1),
        em(26, 103, nomeEmpresaGerenciador, dados1),
        {25, 28, 27, 33, nomeFirma},
        {25, 98, 27, 103, consignatario},
        em(28, 47, registroPlanta, dados1),
        em(28, 103, nomeEmpresaGerenciador, dados1),
        {27, 30, 28, 35, meioTransporte, dadosNao1},
        em(29, 39, rodoviario, dados1),
        em(27, 92, diversos, comDiversos),
        {27, 92, 29, 96, DESTINO, semDiversos},
        {28, 40, 30, 47, horaLacre},
        {28, 96, 30, 100, lacre},
        {29, 80, 31, 87, vias},
        {32, 25, 0, 0, local, {}, normal},
        {32, 77, 34, 94, diaHoje, {}, normal},
        {32, 95, 34, 106, mesHoje, {}, normal},
        {32, 126, 34, 135, anoHoje, {}, normal},
    };
    return t;
}

// One set of places for both methods. The closing date is the note's DATA_EMISSAO, where the other
// tables print today's.
const TabelaTotais& kDastrelo()
{
    static const TabelaTotais t = {
        em(24, 25, NOTAS),
        em(24, 55, serie),
        em(24, 71, peso),
        em(24, 89, quantidade),
        em(24, 107, graus),
        em(27, 28, PONTO_EMBARQUE),
        em(27, 88, REMETENTE),
        em(29, 90, EMBARCADOR),
        em(29, 36, origemDigitadaOuSif),
        em(29, 37, cidadeGerenciador, dados1),
        em(29, 103, nomeEmpresaGerenciador, dados1),
        em(28, 26, firmaComRegistro),
        em(28, 90, consignatario),
        em(29, 47, registroPlanta, dados1),
        em(29, 103, nomeEmpresaGerenciador, dados1),
        em(30, 27, meioTransporte, dadosNao1),
        em(30, 39, rodoviario, dados1),
        em(30, 87, destino),
        em(31, 38, horaLacre),
        em(31, 89, lacre),
        em(32, 78, vias),
        em(35, 28, local, {}, normal),
        em(35, 73, diaEmissao, {}, normal),
        em(35, 96, mesEmissao, {}, normal),
        em(35, 121, anoEmissao, {}, normal),
    };
    return t;
}

// There is no default, so a compiler that checks switches can point out a new enumerator. Until it
// has its own case it gets the dastrelo table from the final return.
const TabelaTotais& tabela(BlocoTotais bloco)
{
    switch (bloco) {
    case BlocoTotais::CertificadoSanitario: return kCertificadoSanitario();
    case BlocoTotais::CertificadoSanitarioOrtembe:
    case BlocoTotais::GuiaTransitoOrtembe: return kOrtembe();
    case BlocoTotais::GuiaTransitoNuvari: return kNuvari();
    case BlocoTotais::GuiaTransitoDastrelo: break;
    }
    return kDastrelo();
}

} // namespace

// Groups the blocks just as tabela() does, the two ortembe blocks sharing one section. A block
// added to one switch needs its case in the other, or its positions and firm texts would come from
// different blocks.
QString SecaoTextosFirma(BlocoTotais bloco)
{
    switch (bloco) {
    case BlocoTotais::CertificadoSanitario: return u"totais_certificado_sanitario"_s;
    case BlocoTotais::CertificadoSanitarioOrtembe:
    case BlocoTotais::GuiaTransitoOrtembe: return u"totais_certificado_ortembe"_s;
    case BlocoTotais::GuiaTransitoNuvari: return u"totais_guia_nuvari"_s;
    case BlocoTotais::GuiaTransitoDastrelo: break;
    }
    return u"totais_guia_dastrelo"_s;
}

std::vector<platform::MatrixText> TextosTotais(BlocoTotais bloco, const DadosTotais& dados)
{
    // Both font sets are built once and reused by later calls.
    static const platform::FonteSet comp17{platform::TipoFonte::comp17};
    static const platform::FonteSet fonteNormal{platform::TipoFonte::normal};
    std::vector<platform::MatrixText> out;
    for (const CampoTotais& c : tabela(bloco)) {
        const int linha = dados.metodoC ? c.linhaM : c.linhaOutro;
        const int coluna = dados.metodoC ? c.colunaM : c.colunaOutro;
        // Leaves before the condition and the content are run, since the row has no place under
        // this billing method.
        if (linha == 0) continue;
        if (c.quando && !c.quando(dados)) continue;
        const QString texto = c.conteudo(dados);
        // An empty text places nothing (a firm text left unset).
        if (texto.isEmpty()) continue;
        out.push_back({linha, dados.Col + coluna, texto, c.fonteNormal ? fonteNormal : comp17});
    }
    return out;
}

} // namespace tulva::manual_notes
