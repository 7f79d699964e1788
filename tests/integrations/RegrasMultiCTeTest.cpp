// The Multi CTe window's rules without a window or a database: letters and load states, the
// buttons, the selection of notes, the checks before a send, the notes a send sends and the one
// that closes the load, the vehicle rule and the three parties of a request.
#include "integrations/tms_console/RegrasMultiCTe.h"

#include <gtest/gtest.h>

using namespace tulva::integrations::tms_console;
using tulva::tms::TipoPessoa;

namespace {

// The two lookups differ on purpose: "R", "T", "V" and "I" have a CT-e text of their own but read
// "Não Emitido" for the MDF-e, while "E" has a text only for the MDF-e. Unknown letters, the empty
// one and a lower-case "a" fall to the defaults, an empty text for the CT-e and "Não Emitido" for
// the MDF-e, so the match is case-sensitive.
TEST(RegrasMultiCTe, SituationLettersAsGridAndHeaderShowThem)
{
    struct Caso { const char* letra; const char* cte; const char* mdfe; };
    const Caso casos[] = {
        {"A", "Autorizada", "Autorizada"}, {"C", "Cancelada", "Cancelada"}, {"G", "Denegada", "Denegada"},
        {"D", "Digitação", "Digitação"}, {"P", "Processamento", "Processamento"}, {"R", "Rejeitada", "Não Emitido"},
        {"T", "Transmitida", "Não Emitido"}, {"V", "Validada", "Não Emitido"}, {"I", "Incompleta", "Não Emitido"},
        {"E", "", "Encerrada"}, {"X", "", "Não Emitido"}, {"", "", "Não Emitido"}, {"a", "", "Não Emitido"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(DescricaoSituacaoCTe(QString::fromUtf8(c.letra)), QString::fromUtf8(c.cte)) << c.letra;
        EXPECT_EQ(DescricaoSituacaoMDFe(QString::fromUtf8(c.letra)), QString::fromUtf8(c.mdfe)) << c.letra;
    }
}

TEST(RegrasMultiCTe, LoadStatesByTheirNames)
{
    // The names are matched letter by letter, as they are spelled here. "PendeciaDocumentos" is
    // the spelling that is recognised; "PendenciaDocumentos", the lower-case "agnfe" and the empty
    // name fall to "Aguardando Envio", the text of a load not sent yet.
    const std::pair<const char*, const char*> casos[] = {
        {"NaLogistica", "Na Logística"}, {"CalculoFrete", "Cálculo de Frete"},
        {"AgTransportador", "Aguardando Transportador"}, {"AgNFe", "Aguardando NFe"},
        {"PendeciaDocumentos", "Pendência de Documentos"},
        {"AgImpressaoDocumentos", "Aguardando Impressão dos Documentos"},
        {"ProntoTransporte", "Pronto para Transporte"}, {"EmTransporte", "Em Transporte"},
        {"LiberadoPagamento", "Liberado para Pagamento"}, {"Encerrada", "Encerrada"}, {"Cancelada", "Cancelada"},
        {"AgIntegracao", "Aguardando Integração"}, {"EmTransbordo", "Em Transbordo"}, {"Anulada", "Anulada"},
        {"Todas", "Todas"}, {"PermiteCTeManual", "Permite CTe Manual"}, {"Nova", "Nova"},
        {"", "Aguardando Envio"}, {"agnfe", "Aguardando Envio"}, {"PendenciaDocumentos", "Aguardando Envio"},
    };
    for (const auto& [nome, mostrado] : casos)
        EXPECT_EQ(DescricaoSituacaoCarga(QString::fromUtf8(nome)), QString::fromUtf8(mostrado)) << nome;
}

TEST(RegrasMultiCTe, ButtonsFollowTheLoadStateAndTheDocuments)
{
    // The load state decides only the caption and the resolve and cancel buttons: empty gives
    // "Envia" with both off, while a filled one, even the unknown "Qualquer", gives "Reenvia" with
    // both on. The document buttons follow their own letters: "A" turns them on even with an empty
    // load state (second row), and a missing, empty, "C" or "E" one leaves them off.
    struct Caso { const char* carga; std::optional<QString> cte; const char* mdfe;
                  const char* legenda; bool operacoes, cte_, mdfe_; };
    const Caso casos[] = {
        {"", std::nullopt, "", "Envia", false, false, false},
        {"", QStringLiteral("A"), "A", "Envia", false, true, true},
        {"AgNFe", QStringLiteral(""), "", "Reenvia", true, false, false},
        {"Cancelada", QStringLiteral("C"), "E", "Reenvia", true, false, false},
        {"Qualquer", QStringLiteral("A"), "A", "Reenvia", true, true, true},
        {"EmTransporte", std::nullopt, "A", "Reenvia", true, false, true},
    };
    for (const auto& c : casos) {
        const EstadoBotoes b = RegraBotoes(QString::fromUtf8(c.carga), c.cte, QString::fromUtf8(c.mdfe));
        EXPECT_EQ(b.legendaEnvio, QString::fromUtf8(c.legenda)) << c.carga;
        // Resolve and cancel share one expected value, because they go on and off together.
        EXPECT_EQ(b.resolve, c.operacoes) << c.carga;
        EXPECT_EQ(b.cancela, c.operacoes) << c.carga;
        EXPECT_EQ(b.cte, c.cte_) << c.carga;
        EXPECT_EQ(b.mdfe, c.mdfe_) << c.carga;
    }
}

// 60 notes cycling through the letters a load holds: A, T, P, D, C, then A again ...
QVector<NotaSelecao> sessentaNotas()
{
    const char* letras[] = {"A", "T", "P", "D", "C"};
    QVector<NotaSelecao> notas;
    // The ticks start as SelPadrao gives them for the letter. As 50 is a multiple of 5, the cycle
    // restarts at index 50: notes 50 to 54 are again A, T, P, D, C, and each letter falls on
    // twelve of the sixty notes.
    for (int i = 0; i < 60; ++i)
        notas.push_back({1000 + i, QString::fromLatin1(letras[i % 5]), SelPadrao(QString::fromLatin1(letras[i % 5]))});
    return notas;
}

TEST(RegrasMultiCTe, SelectAllOnSixtyNotesAsksAndYesKeepsTheFirstFifty)
{
    // The question comes only when ticking (second argument 1) and only above fifty notes: 51
    // asks, 50 does not, and unticking 60 does not.
    EXPECT_TRUE(PerguntaCinquenta(60, 1));
    EXPECT_FALSE(PerguntaCinquenta(60, 0));
    EXPECT_FALSE(PerguntaCinquenta(50, 1));
    EXPECT_TRUE(PerguntaCinquenta(51, 1));
    EXPECT_STREQ(kPerguntaCinquenta, "Deseja selecionar apenas as 50 primeiras NFe´s ?");

    // Inverting the ticks first makes the later checks tell something: a "P" beyond the fiftieth
    // starts at 0 here and must end at 1, which it can only do if its default is worked out again.
    auto notas = sessentaNotas();
    for (auto& n : notas)
        n.sel = 1 - n.sel;  // the ticks before: the reopen puts them back
    MarcaTodos(notas, 1, true);
    for (int i = 0; i < 60; ++i) {
        const auto& n = notas[i];
        // With the answer Yes the first fifty are ticked whatever their letter, even "C". After
        // them "A" and "T" are unticked and the other letters go back to their default.
        const int esperado = i < 50 ? 1 : (n.situacao == u"A" || n.situacao == u"T") ? 0 : SelPadrao(n.situacao);
        EXPECT_EQ(n.sel, esperado) << i << ' ' << n.situacao.toStdString();
    }
    // Beyond the 50: "P" and "D" keep the query's tick, "C" its blank.
    EXPECT_EQ(notas[52].sel, 1);
    EXPECT_EQ(notas[54].sel, 0);
    // Notes 50 to 59 hold each letter twice; only the two "P" and the two "D" stay ticked, hence
    // the 4 over the fifty.
    EXPECT_EQ(QuantidadeSelecionados(notas), 50 + 4);

    auto todas = sessentaNotas();
    MarcaTodos(todas, 1, false);  // answered No
    EXPECT_EQ(QuantidadeSelecionados(todas), 60);
    MarcaTodos(todas, 0, false);
    EXPECT_EQ(QuantidadeSelecionados(todas), 0);
    MarcaTodos(todas, 0, true);   // no question when unticking: all of them
    EXPECT_EQ(QuantidadeSelecionados(todas), 0);
}

TEST(RegrasMultiCTe, InvertTwiceRestoresTheTicks)
{
    auto notas = sessentaNotas();
    notas[7].sel = 1;
    // A copy by value: the vector is shared until one side changes, so the inversion below leaves
    // these ticks as they were.
    const auto antes = notas;
    InverteSelecao(notas);
    for (int i = 0; i < notas.size(); ++i)
        EXPECT_EQ(notas[i].sel, 1 - antes[i].sel) << i;
    // Each tick is 0 or 1 and turns into 1 minus itself, so the ticked count becomes the sixty
    // notes less those ticked before.
    EXPECT_EQ(QuantidadeSelecionados(notas), 60 - QuantidadeSelecionados(antes));
    InverteSelecao(notas);
    for (int i = 0; i < notas.size(); ++i)
        EXPECT_EQ(notas[i].sel, antes[i].sel) << i;
}

TEST(RegrasMultiCTe, ApiChecksInTheirOrderWithTheirTexts)
{
    // An empty erro means that the settings pass. The rows fix the order of the checks, since a
    // row may fail several of them and only the first speaks: the first row lacks API, branch and
    // token, yet gets the API text alone. An API id of -1 is refused like 0, so the id has to be
    // positive rather than merely filled.
    struct Caso { DadosApi dados; std::optional<QString> erro; };
    const QString api = QStringLiteral("Processo abortado! É necessário configurar a API de Integração Multi CTe.");
    const QString filial = QStringLiteral("Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe.");
    const Caso casos[] = {
        {{0, 0, QStringLiteral("MultiCTe"), QString()}, api},
        {{-1, 12, QStringLiteral("MultiCTe"), QStringLiteral("t")}, api},
        {{177, 0, QStringLiteral("MultiCTe"), QString()}, filial},
        {{177, 12, QStringLiteral("MultiCTe"), QString()},
         QStringLiteral("Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe.")},
        {{177, 12, QStringLiteral("MultiCTe"), QStringLiteral("token")}, std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ValidaConfiguracaoAPI(c.dados), c.erro);
}

TEST(RegrasMultiCTe, NoteSituationCheckNamesTheFirstBlockingNote)
{
    // This tail begins with the quote that closes the note's description, so the expected text
    // below is the opening, the description and then this.
    const QString fim = QStringLiteral("\". Para o envio do Multi CTe todas as notas deverão estar com a situação \"Autorizada\".");
    const auto nota = [](const char* s, const char* d) { return NotaSituacao{QString::fromUtf8(s), QString::fromUtf8(d)}; };
    // "A", "T" and also "C" let the send go on; a cancelled note does not block the load. An empty
    // list passes too.
    EXPECT_EQ(ValidaSituacaoNFe({nota("A", "AUTORIZADA"), nota("T", "TRANSMITIDA"), nota("C", "CANCELADA")}), std::nullopt);
    EXPECT_EQ(ValidaSituacaoNFe({}), std::nullopt);
    // The description is the same for the four letters, which shows that the message takes its
    // text from the note and not from the letter. The "PROCESSANDO" note behind it would block as
    // well, but only the first one is named.
    for (const char* s : {"P", "V", "I", "D"})
        EXPECT_EQ(ValidaSituacaoNFe({nota("A", "AUTORIZADA"), nota(s, "EM DIGITAÇÃO"), nota("P", "PROCESSANDO")}),
                  QStringLiteral("Existe(m) Nota(s) com a situação \"EM DIGITAÇÃO") + fim) << s;
}

TEST(RegrasMultiCTe, LastIsTheLastNoteThisRunSends)
{
    struct Caso {
        const char* nome;
        QVector<NotaEnvio> notas;
        bool reenvio;
        QVector<int> enviadas;  // rows sent, the last closing the load
    };
    // The second value tells whether the note is already integrated. A first send skips such notes
    // and a resend takes them again; a cancelled one stays out of both.
    const NotaEnvio novaA{QStringLiteral("A"), false}, novaT{QStringLiteral("T"), false},
        integrada{QStringLiteral("A"), true}, cancelada{QStringLiteral("C"), false},
        canceladaIntegrada{QStringLiteral("C"), true};
    const Caso casos[] = {
        {"three new", {novaA, novaA, novaT}, false, {0, 1, 2}},
        {"cancelled among them", {novaA, cancelada, novaA}, false, {0, 2}},
        {"cancelled last", {novaA, novaA, cancelada}, false, {0, 1}},
        {"integrated last", {novaA, novaA, integrada}, false, {0, 1}},
        {"integrated first", {integrada, novaA, cancelada, novaT}, false, {1, 3}},
        {"all integrated", {integrada, integrada}, false, {}},
        {"resend sends every A or T", {integrada, novaA, cancelada, integrada}, true, {0, 1, 3}},
        {"resend never a cancelled one", {canceladaIntegrada, integrada, cancelada}, true, {1}},
        {"nothing to send", {cancelada}, true, {}},
    };
    for (const auto& c : casos) {
        const auto envio = NotasAEnviar(c.notas, c.reenvio);
        // The sizes must agree before the loop reads both lists by index, so a mismatch ends the
        // test here.
        ASSERT_EQ(envio.size(), c.enviadas.size()) << c.nome;
        for (int i = 0; i < envio.size(); ++i) {
            // indice is the position in the list given, not in the result: integrated, new,
            // cancelled, new on a first send gives 1 and 3.
            EXPECT_EQ(envio[i].indice, c.enviadas[i]) << c.nome;
            // The closing mark goes to the last note that is sent, not to the last one of the
            // load. In "cancelled last" row 1 must carry it; if it were tied to row 2, which is
            // skipped, no note sent would close the load.
            EXPECT_EQ(envio[i].ultima, i == envio.size() - 1) << c.nome;
        }
    }
}

VeiculoCarga veiculo(int ordem, const char* placa, const char* codigo, int tipo)
{
    // The model's description is derived from its code, so a check can tell which vehicle a model
    // was taken from: "Modelo 1773" can only be that of the last trailer.
    return {ordem, QString::fromLatin1(placa), {QString::fromLatin1(codigo), QStringLiteral("Modelo ") + QString::fromLatin1(codigo), tipo}};
}

TEST(RegrasMultiCTe, VehicleRule)
{
    const auto tracao = veiculo(1, "ABC1D23", "1771", 4);
    const auto reboque1 = veiculo(2, "REB1A11", "1772", 3);
    const auto reboque2 = veiculo(3, "REB2B22", "1773", 3);

    const auto so = RegraVeiculo({tracao});
    // The result is an optional, so it has to be there before it is read. With no trailer the
    // tractor keeps its own model, and that code is also the vehicle model of the load.
    ASSERT_TRUE(so);
    EXPECT_EQ(so->tracao.placa, "ABC1D23");
    EXPECT_EQ(so->tracao.modelo.codigo, "1771");
    EXPECT_EQ(so->tracao.modelo.tipo, 4);
    EXPECT_TRUE(so->reboques.isEmpty());
    EXPECT_EQ(so->modeloVeicular, "1771");

    // With two trailers the tractor carries the last trailer's model; the request only its code.
    const auto dois = RegraVeiculo({tracao, reboque1, reboque2});
    ASSERT_TRUE(dois);
    EXPECT_EQ(dois->tracao.placa, "ABC1D23");
    // The trailers keep their order and their own models; only the tractor's model is replaced.
    ASSERT_EQ(dois->reboques.size(), 2);
    EXPECT_EQ(dois->reboques[0].placa, "REB1A11");
    EXPECT_EQ(dois->reboques[1].placa, "REB2B22");
    EXPECT_EQ(dois->reboques[0].modelo.codigo, "1772");
    EXPECT_EQ(dois->tracao.modelo.codigo, "1773");
    EXPECT_EQ(dois->tracao.modelo.descricao, "Modelo 1773");
    // The type moves along with the code and the description: the tractor was built with 4 and now
    // shows the trailer's 3, so the whole model is taken over.
    EXPECT_EQ(dois->tracao.modelo.tipo, 3);
    EXPECT_EQ(dois->modeloVeicular, "1773");

    // A trailer only (the first plate empty) and no plate at all: no vehicle sent.
    EXPECT_FALSE(RegraVeiculo({reboque1, reboque2}));
    EXPECT_FALSE(RegraVeiculo({}));
}

ColunasParte colunas(const char* tipo)
{
    // One set of columns feeds the addressee, the shipper and the carrier, so a difference between
    // their results comes from the function that builds them. Only the type varies from call to
    // call.
    ColunasParte c;
    c.cnpjCpf = QStringLiteral("60701190000104");
    c.nome = QStringLiteral("Mercado Central Ltda");
    c.nomeFantasia = QStringLiteral("Central");
    c.inscricaoEstadual = QStringLiteral("110042490114");
    c.tipo = QString::fromUtf8(tipo);
    c.logradouro = QStringLiteral("PRAÇA DA SÉ");
    c.numero = QStringLiteral("10");
    c.bairro = QStringLiteral("SÉ");
    c.cep = QStringLiteral("01001000");
    c.municipio = QStringLiteral("SÃO PAULO");
    c.ibge = 3550308;
    c.codigoAtividade = 3;
    c.cartaoCiot = QStringLiteral("0");
    c.rntrc = QStringLiteral("12345678");
    return c;
}

TEST(RegrasMultiCTe, AddresseeByTheFirstLetterOfItsType)
{
    // Only the first letter counts, so "Juridica" reads as "J". What is neither "F" nor "J", the
    // empty type and a lower-case "f" included, becomes a foreign customer of type Juridica.
    struct Caso { const char* tipo; TipoPessoa pessoa; bool exterior; };
    const Caso casos[] = {
        {"F", TipoPessoa::Fisica, false}, {"J", TipoPessoa::Juridica, false}, {"Juridica", TipoPessoa::Juridica, false},
        {"E", TipoPessoa::Juridica, true}, {"", TipoPessoa::Juridica, true}, {"f", TipoPessoa::Juridica, true},
    };
    for (const auto& c : casos) {
        const PessoaCarga p = MontaDestinatario(colunas(c.tipo));
        EXPECT_EQ(p.tipo, c.pessoa) << c.tipo;
        EXPECT_EQ(p.clienteExterior, c.exterior) << c.tipo;
    }
    const PessoaCarga p = MontaDestinatario(colunas("J"));
    EXPECT_EQ(p.cpfCnpj, "60701190000104");
    EXPECT_EQ(p.razaoSocial, "Mercado Central Ltda");
    // The state registration is a single column that fills two places, this one and the one in the
    // address.
    EXPECT_EQ(p.rgie, "110042490114");
    EXPECT_EQ(p.endereco.inscricaoEstadual, "110042490114");
    EXPECT_EQ(p.codigoAtividade, 3);
    EXPECT_EQ(p.cartaoCiot, "0");
    EXPECT_EQ(p.endereco.logradouro, "PRAÇA DA SÉ");
    EXPECT_EQ(p.endereco.municipio, "SÃO PAULO");
    EXPECT_EQ(p.endereco.ibge, 3550308);
    // Both flags are off for the addressee even though the columns hold a trade name; the shipper,
    // built from the same columns, has both on.
    EXPECT_FALSE(p.atualizarEndereco);
    EXPECT_FALSE(p.temFantasia);
}

TEST(RegrasMultiCTe, ShipperIsJuridicaOnlyForJ)
{
    // The fallback is the reverse of the addressee's: only a type that begins with "J" is
    // Juridica, anything else is Fisica, and "E" or an empty type does not make the shipper
    // foreign.
    struct Caso { const char* tipo; TipoPessoa pessoa; };
    const Caso casos[] = {{"J", TipoPessoa::Juridica}, {"Jur", TipoPessoa::Juridica}, {"F", TipoPessoa::Fisica},
                          {"", TipoPessoa::Fisica}, {"E", TipoPessoa::Fisica}};
    for (const auto& c : casos) {
        const PessoaCarga p = MontaRemetente(colunas(c.tipo));
        EXPECT_EQ(p.tipo, c.pessoa) << c.tipo;
        EXPECT_FALSE(p.clienteExterior) << c.tipo;
        EXPECT_TRUE(p.atualizarEndereco) << c.tipo;
    }
    const PessoaCarga p = MontaRemetente(colunas("J"));
    EXPECT_TRUE(p.temFantasia);
    EXPECT_EQ(p.nomeFantasia, "Central");
    EXPECT_EQ(p.endereco.cep, "01001000");
}

TEST(RegrasMultiCTe, CarrierReleasedForPaymentOnlyWithOne)
{
    // The value 2 shows that the release is a comparison with 1 and not a test for non-zero. The
    // first pair is written out so that the list's element type can be deduced; the bare braces
    // after it convert to that type.
    for (const auto& [liberacao, automatica] : {std::pair{1, true}, {0, false}, {2, false}}) {
        auto c = colunas("J");
        c.liberacaoPagamento = liberacao;
        const EmpresaCarga e = MontaTransportadora(c);
        EXPECT_EQ(e.liberacaoAutomatica, automatica) << liberacao;
        EXPECT_EQ(e.cnpj, "60701190000104");
        EXPECT_EQ(e.rntrc, "12345678");
        EXPECT_EQ(e.nomeFantasia, "Central");
        EXPECT_EQ(e.razaoSocial, "Mercado Central Ltda");
        EXPECT_EQ(e.endereco.bairro, "SÉ");
    }
}

} // namespace
