// The referenced-documents row's check before its post as one table by page, without a database:
// each refusal with its text, page and control; what the completed row holds; a romaneio's rows
// under their own or their master romaneio; the apportionment limit to the cent; the producer
// NF-e key's CNPJ part before the key itself.
#include "entry_notes/subforms/RegrasDocumentosReferenciados.h"

#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::subforms;
using namespace Qt::StringLiterals;

namespace {

// Used both inside the access key that NotaProdutorNFe builds and as the property's document in
// FatosProdutor, so the two agree by construction. The expected message in the CNPJ test spells
// the digits out and has to change along with it.
const QString kCnpjPropriedade = u"11222333000181"_s;

// Sets only what every page shares and leaves the rest at its defaults, so each test shows exactly
// the columns its case depends on. Note 900 comes back as notaEntrada in the completed row, and
// the total of 1000.00 is the ceiling the apportionment cases are measured against.
LinhaDocumento Linha(PaginaDocumento pagina, const QString& tipoDocumentos)
{
    LinhaDocumento l;
    l.pagina = pagina;
    l.notaEntrada = 900;
    l.tipoDocumentos = tipoDocumentos;
    l.valorTotalNota = 1000.0;
    return l;
}

// A typed producer NF-e whose every column is given and whose key carries the property's CNPJ.
LinhaDocumento NotaProdutorNFe()
{
    LinhaDocumento l = Linha(PaginaDocumento::NotaProdutor, u"NP"_s);
    l.tipo = u"P"_s;
    // The row's model 5 goes with species "NFe", as EspeciePorModelo(5) gives it, while the key
    // below carries the fiscal model 55.
    l.modelo = 5;
    l.especie = u"NFe"_s;
    l.numeroDocumento = u"4521"_s;
    l.serie = u"1"_s;
    l.codigoEntidade = 77;
    l.idPropriedade = 12;
    l.dataEmissao = QDate(2026, 12, 3);
    // The key has to repeat the row: 2612 is the year and month of the emission date 2026-12-03,
    // and series 1 and number 4521 are the columns above. State 41 matches codigoUfPropriedade in
    // FatosProdutor. A change on one side alone turns the accepted row into a refused one.
    l.chaveAcesso = tulva::test::ChaveAcesso(u"41"_s, u"2612"_s, kCnpjPropriedade, u"55"_s, u"1"_s, u"4521"_s, u"1"_s, u"4521"_s);
    return l;
}

// Stands in for what the database would answer about the raiser and the property. The facts don't
// depend on the row, so a case may drop the raiser or the property from the row and still pass
// these, which leaves the missing column as the only reason to refuse.
FatosDocumento FatosProdutor()
{
    FatosDocumento f;
    f.propriedadeDoPecuarista = true;
    f.documentoPropriedade = kCnpjPropriedade;
    f.codigoUfPropriedade = 41;
    return f;
}


// Holds the four parts of a refusal that the tables compare: the text, the page, the control and
// the message's icon.
struct Refusal {
    QString texto, aba, campo;
    QMessageBox::Icon tipo;
};

// Gives nullopt for a completed row and also for the silent abort (std::monostate), so a test that
// must tell those two apart asks holds_alternative instead. The strings are copied, which lets
// callers pass a temporary result and keep the refusal.
std::optional<Refusal> Recusada(const ResultadoDocumento& r)
{
    if (const auto* x = std::get_if<tulva::frame::Recusa>(&r)) return Refusal{x->texto, x->aba, x->campo, x->tipo};
    return std::nullopt;
}

// Every row of the table lacks or breaks one thing, so its expected text points at a single rule.
// All refusals here are Information except the manual apportionment of 0, which is Critical.
TEST(DocumentosReferenciadosRegras, EachPageRefusesWithItsTextPageAndControl)
{
    const auto semNada = [](PaginaDocumento p, const QString& t) { return Linha(p, t); };
    LinhaDocumento entradaDuplicada = Linha(PaginaDocumento::NotaEntrada, u"NE"_s);
    entradaDuplicada.notaEntradaEscolhida = 501;
    entradaDuplicada.inserindo = false; // on edit as well
    LinhaDocumento saidaDuplicada = Linha(PaginaDocumento::NotaSaida, u"NS"_s);
    saidaDuplicada.numeroSaida = u"7001"_s;
    saidaDuplicada.notaSaidaEscolhida = 601;
    // Has a romaneio but meets facts whose notasRomaneio is empty. That gets a different text from
    // the page left wholly empty, though both point at edt_romaneio_ns.
    LinhaDocumento romaneioVazio = Linha(PaginaDocumento::NotaSaida, u"NS"_s);
    romaneioVazio.romaneio = u"88"_s;
    // The note is chosen and only valorRateio is left unset, so the missing amount is what gets
    // refused.
    LinhaDocumento rateioZero = Linha(PaginaDocumento::NotaEntrada, u"NE"_s);
    rateioZero.notaEntradaEscolhida = 501;
    rateioZero.rateioManual = true;
    FatosDocumento duplicada;
    duplicada.jaRelacionada = true;
    const FatosDocumento nenhum;
    // This row is complete in spite of its name; the refusal comes from propriedadeAlheia, the
    // facts it is paired with in the table.
    LinhaDocumento semPropriedade = NotaProdutorNFe();
    LinhaDocumento semModelo = NotaProdutorNFe();
    semModelo.modelo.reset();
    LinhaDocumento semEspecie = NotaProdutorNFe();
    semEspecie.especie.clear();
    LinhaDocumento semNumero = NotaProdutorNFe();
    // Blanks alone count as no number.
    semNumero.numeroDocumento = u"  "_s;
    LinhaDocumento semSerie = NotaProdutorNFe();
    semSerie.serie.clear();
    LinhaDocumento semPecuarista = NotaProdutorNFe();
    semPecuarista.codigoEntidade.reset();
    LinhaDocumento semIdPropriedade = NotaProdutorNFe();
    semIdPropriedade.idPropriedade.reset();
    LinhaDocumento semData = NotaProdutorNFe();
    semData.dataEmissao.reset();
    // The species stays "NFe", which is what makes the key mandatory; the last test clears the key
    // of a model 4 row and it passes.
    LinhaDocumento semChave = NotaProdutorNFe();
    semChave.chaveAcesso.clear();
    FatosDocumento propriedadeAlheia = FatosProdutor();
    propriedadeAlheia.propriedadeDoPecuarista = false;
    const auto I = QMessageBox::Information;
    const auto E = QMessageBox::Critical;
    const struct {
        const char* caso;
        LinhaDocumento linha;
        FatosDocumento fatos;
        const char* texto;
        const char* aba;
        const char* campo;
        QMessageBox::Icon tipo;
    } casos[] = {
        {"CT-e without number", semNada(PaginaDocumento::CTe, u"CT"_s), nenhum, "Operação não permitida! CTe não informado!", "TabCTe",
         "edtNumeroCTe", I},
        {"entry note not given", semNada(PaginaDocumento::NotaEntrada, u"NE"_s), nenhum,
         "Operação não permitida! Uma nota de entrada deve ser informada!", "ts_nota_entrada", "edt_numero_nota_ne", I},
        {"entry note already related, on edit", entradaDuplicada, duplicada, "Documento já relacionado!", "ts_nota_entrada",
         "edt_numero_nota_ne", I},
        {"outgoing page empty", semNada(PaginaDocumento::NotaSaida, u"NS"_s), nenhum,
         "Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!", "ts_nota_saida", "edt_romaneio_ns", I},
        {"outgoing note already related", saidaDuplicada, duplicada, "Documento já relacionado!", "ts_nota_saida",
         "edt_numero_nota_ns", I},
        {"romaneio without available notes", romaneioVazio, nenhum, "Não existem notas disponíveis para o romaneio informado!",
         "ts_nota_saida", "edt_romaneio_ns", I},
        {"manual apportionment of 0", rateioZero, nenhum,
         "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório preencher o "
         "Valor de Rateio!",
         "ts_nota_entrada", "DBEditValorRateio", E},
        {"property of another raiser", semPropriedade, propriedadeAlheia, "Propriedade Rural inválida para o Pecuarista informado ! ",
         "TabNP", "DBEdit3", I},
        {"no model", semModelo, FatosProdutor(), "O modelo do documento fiscal deve ser informado ! ", "TabNP", "DBLookupComboBox1", I},
        {"no species", semEspecie, FatosProdutor(), "A Espécie deve ser informada ! ", "TabNP", "DBComboBox1", I},
        {"no number", semNumero, FatosProdutor(), "O número do documento fiscal deve ser informado ! ", "TabNP", "DBEdit1", I},
        {"no series", semSerie, FatosProdutor(), "A Série deve ser informada ! ", "TabNP", "DBEdit8", I},
        {"no raiser", semPecuarista, FatosProdutor(), "O Pecuarista deve ser informado ! ", "TabNP", "DBEdit2", I},
        {"no property", semIdPropriedade, FatosProdutor(), "A Propriedade Rural deve ser informada ! ", "TabNP", "DBEdit3", I},
        {"no emission date", semData, FatosProdutor(), "A Data de Emissão deve ser informada ! ", "TabNP", "AdrockDBDateTimeEdit2", I},
        {"NF-e without key", semChave, FatosProdutor(), "A chave de acesso deve ser informada quando espécie for NFe! ", "TabNP",
         "DBEdit10ChaveAcesso", I},
    };
    for (const auto& c : casos) {
        const std::optional<Refusal> r = Recusada(ChecaDocumento(c.linha, c.fatos));
        // An ASSERT, because the lines below read through r; it ends the whole test at the first
        // case that isn't refused, while the EXPECTs let the remaining cases run.
        ASSERT_TRUE(r.has_value()) << c.caso;
        EXPECT_EQ(r->texto, QString::fromUtf8(c.texto)) << c.caso;
        EXPECT_EQ(r->aba, QString::fromUtf8(c.aba)) << c.caso;
        EXPECT_EQ(r->campo, QString::fromUtf8(c.campo)) << c.caso;
        EXPECT_EQ(r->tipo, c.tipo) << c.caso;
    }
}

// Follows the way from a typed number to a related note: PrecisaResolverNota says whether a
// look-up is due, its answer comes in as notaResolvida, and ChecaDocumento puts it in the
// completed row. std::get throws when the result is another alternative, so an unexpected refusal
// fails the test too.
TEST(DocumentosReferenciadosRegras, TheCompletedRowCarriesItsKindAndRelation)
{
    LinhaDocumento entrada = Linha(PaginaDocumento::NotaEntrada, u"NE"_s);
    entrada.numeroEntrada = u"123"_s;
    EXPECT_TRUE(PrecisaResolverNota(entrada));
    FatosDocumento resolvida;
    resolvida.notaResolvida = 501;
    const auto e = std::get<DocumentoCompleto>(ChecaDocumento(entrada, resolvida));
    EXPECT_EQ(e.tipo, u"E"_s);
    EXPECT_EQ(e.notaEntrada, 900);
    // No key was chosen in the row, so 501 can only come from notaResolvida.
    EXPECT_EQ(e.notaEntradaRelacionada, 501);
    EXPECT_FALSE(e.notaSaidaRelacionada.has_value());
    EXPECT_TRUE(e.limpaProdutor);

    // The typed number's look-up refused (it told the user): a silent abort.
    resolvida.notaResolvida = -1;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(ChecaDocumento(entrada, resolvida)));

    // A romaneio typed with a number relates that one note and needs it resolved.
    LinhaDocumento saida = Linha(PaginaDocumento::NotaSaida, u"NS"_s);
    saida.romaneio = u"88"_s;
    saida.numeroSaida = u"7001"_s;
    EXPECT_FALSE(SoRomaneio(saida));
    EXPECT_TRUE(PrecisaResolverNota(saida));
    // With the key already chosen, the check needs no resolved note and passes with default facts.
    saida.notaSaidaEscolhida = 601;
    const auto s = std::get<DocumentoCompleto>(ChecaDocumento(saida, {}));
    EXPECT_EQ(s.tipo, u"S"_s);
    EXPECT_EQ(s.notaSaidaRelacionada, 601);
    // One note is one row: the edited row itself is kept and no list of romaneio rows is made, the
    // reverse of a romaneio typed alone.
    EXPECT_TRUE(s.romaneio.empty());
    EXPECT_FALSE(s.descartaLinha);

    // A producer note of a reception.
    LinhaDocumento recebimento = Linha(PaginaDocumento::RecebimentoGado, u"RG"_s);
    recebimento.idNotaFiscalProdutor = 31;
    recebimento.tipo = u"P"_s;
    // The row went in with kind "P" and comes out as "R": the page decides the kind here.
    EXPECT_EQ(std::get<DocumentoCompleto>(ChecaDocumento(recebimento, {})).tipo, u"R"_s);

    // A CT-e keeps the kind its number's exit set.
    LinhaDocumento cte = Linha(PaginaDocumento::CTe, u"CT"_s);
    cte.numeroCTe = u"44"_s;
    cte.tipo = u"C"_s;
    EXPECT_EQ(std::get<DocumentoCompleto>(ChecaDocumento(cte, {})).tipo, u"C"_s);
}

// A master replaces the note's own romaneio only when the note is also a load transfer. Notes 602
// and 603 both have master 88, yet 602 is stored under 88 and 603 under its own 90.
TEST(DocumentosReferenciadosRegras, ARomaneioGivesOneRowPerNoteUnderItsOwnOrItsMasterAndNoneOfItsOwn)
{
    LinhaDocumento l = Linha(PaginaDocumento::NotaSaida, u"NS"_s);
    l.romaneio = u"88"_s;
    EXPECT_TRUE(SoRomaneio(l));
    EXPECT_FALSE(PrecisaResolverNota(l));
    FatosDocumento f;
    f.notasRomaneio = {
        {601, 88, std::nullopt, false}, // the romaneio itself
        {602, 89, 88, true},            // a load transfer with a master: under the master
        {603, 90, 88, false},           // a master but no transfer: under its own
        {604, 91, std::nullopt, true},  // a transfer without master: under its own
    };
    const auto d = std::get<DocumentoCompleto>(ChecaDocumento(l, f));
    // The typed row only names the romaneio, so it is dropped and the rows in d.romaneio take its
    // place.
    EXPECT_TRUE(d.descartaLinha);
    // The size is asserted first because the loop indexes the list unchecked; it also expects the
    // rows in the order of notasRomaneio.
    ASSERT_EQ(d.romaneio.size(), 4u);
    const qlonglong esperado[][2] = {{601, 88}, {602, 88}, {603, 90}, {604, 91}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(d.romaneio[i].notaSaida, esperado[i][0]);
        EXPECT_EQ(d.romaneio[i].romaneio, esperado[i][1]);
    }
}

// The limit is inclusive: 999.99 + 0.01 makes 1000.00 and passes, while 0.10 + 999.91 makes
// 1000.01 and is refused. An amount of 0.004 rounds to 0.00 and counts as not filled in.
TEST(DocumentosReferenciadosRegras, TheManualApportionmentMayReachTheNoteTotalToTheCent)
{
    const struct {
        double outras, linha;
        bool aceita;
    } casos[] = {
        {600.00, 400.00, true}, {600.00, 400.01, false}, {999.99, 0.01, true}, {0.10, 999.91, false}, {0.0, 1000.0, true},
        {0.0, 0.004, false}, // below a cent it is 0
    };
    for (const auto& c : casos) {
        LinhaDocumento l = Linha(PaginaDocumento::NotaEntrada, u"NE"_s);
        l.notaEntradaEscolhida = 501;
        l.rateioManual = true;
        l.valorRateio = c.linha;
        FatosDocumento f;
        // Holds the sum of the other rows only; the amount of the row under check is added to it,
        // so it must not be included here.
        f.rateioOutrasLinhas = c.outras;
        const std::optional<Refusal> r = Recusada(ChecaDocumento(l, f));
        EXPECT_EQ(!r.has_value(), c.aceita) << c.outras << " + " << c.linha;
    }
    LinhaDocumento l = Linha(PaginaDocumento::NotaEntrada, u"NE"_s);
    l.notaEntradaEscolhida = 501;
    l.rateioManual = true;
    l.valorRateio = 400.01;
    FatosDocumento f;
    f.rateioOutrasLinhas = 600.0;
    // The amounts repeat the table's second case, already shown to be refused. The text gives the
    // sum 600.00 + 400.01 with a decimal comma and no thousands separator.
    EXPECT_EQ(Recusada(ChecaDocumento(l, f))->texto,
              u"Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 1000,01 ultrapassou o valor da nota Fiscal R$ "
              "1000,00! Por Favor Verifique!"_s);
}

TEST(DocumentosReferenciadosRegras, TheProducerKeysCnpjIsTestedBeforeTheKeyItself)
{
    // The unchanged row must pass first; otherwise the refusals below could come from something
    // other than the one change each makes.
    EXPECT_TRUE(std::holds_alternative<DocumentoCompleto>(ChecaDocumento(NotaProdutorNFe(), FatosProdutor())));

    // Another CNPJ in positions 7 to 20, in a key that is itself bad: the CNPJ message comes first.
    LinhaDocumento outro = NotaProdutorNFe();
    outro.chaveAcesso = tulva::test::ChaveAcesso(u"41"_s, u"2612"_s, u"99888777000166"_s, u"55"_s, u"1"_s, u"4521"_s, u"1"_s, u"4521"_s);
    // Index 43 is the last of the key's 44 digits, its check digit. Swapping 0 for 1 and anything
    // else for 0 is sure to change it, so this key is wrong in two ways and the text shows which
    // test runs first.
    outro.chaveAcesso[43] = outro.chaveAcesso[43] == u'0' ? u'1' : u'0';
    const std::optional<Refusal> cnpj = Recusada(ChecaDocumento(outro, FatosProdutor()));
    ASSERT_TRUE(cnpj.has_value());
    EXPECT_EQ(cnpj->texto, u"O CNPJ 99888777000166 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou "
                           "Entidade 11222333000181 !"_s);
    EXPECT_EQ(cnpj->tipo, QMessageBox::Critical);

    // The property's CNPJ with a wrong check digit: the key's own validation refuses it.
    LinhaDocumento digito = NotaProdutorNFe();
    digito.chaveAcesso[43] = digito.chaveAcesso[43] == u'0' ? u'1' : u'0';
    const std::optional<Refusal> chave = Recusada(ChecaDocumento(digito, FatosProdutor()));
    ASSERT_TRUE(chave.has_value());
    EXPECT_EQ(chave->texto, u"Chave de Acesso Inválida!"_s);
    EXPECT_EQ(chave->campo, u"DBEdit10ChaveAcesso"_s);

    // Another series than the key's: the key's divergence text.
    LinhaDocumento serie = NotaProdutorNFe();
    // The key still has a correct check digit for series 1, so it passes its own validation and
    // fails only in the comparison with the row.
    serie.serie = u"2"_s;
    EXPECT_TRUE(Recusada(ChecaDocumento(serie, FatosProdutor()))->texto.startsWith(u"Divergencia entre Chave de Acesso"_s));

    // A producer note that is no NF-e needs no key.
    LinhaDocumento nfp = NotaProdutorNFe();
    nfp.modelo = 4;
    // Changed together with the model, so the row stays consistent; model 4 gives "NFP".
    nfp.especie = EspeciePorModelo(4);
    nfp.chaveAcesso.clear();
    EXPECT_TRUE(std::holds_alternative<DocumentoCompleto>(ChecaDocumento(nfp, FatosProdutor())));
}

// Models 5, 6 and 7 have species of their own; 1, 4 and no model at all give "NFP".
TEST(DocumentosReferenciadosRegras, TheSpeciesFollowsTheModelAndThePageTheKind)
{
    const std::pair<std::optional<int>, const char*> especies[] = {{5, "NFe"}, {6, "NF"}, {7, "GTA"}, {1, "NFP"}, {4, "NFP"}, {std::nullopt, "NFP"}};
    for (const auto& [modelo, especie] : especies) EXPECT_EQ(EspeciePorModelo(modelo), QString::fromUtf8(especie));
    EXPECT_EQ(PaginaDoTipo(u"NE"_s), PaginaDocumento::NotaEntrada);
    EXPECT_EQ(PaginaDoTipo(u"NS"_s), PaginaDocumento::NotaSaida);
    EXPECT_EQ(PaginaDoTipo(u"RG"_s), PaginaDocumento::RecebimentoGado);
    EXPECT_EQ(PaginaDoTipo(u"NP"_s), PaginaDocumento::NotaProdutor);
    EXPECT_EQ(PaginaDoTipo(u"CT"_s), PaginaDocumento::CTe);
    // An unknown code gives no page instead of falling back to one, so callers have to test the
    // optional.
    EXPECT_FALSE(PaginaDoTipo(u"XX"_s).has_value());
}

} // namespace
