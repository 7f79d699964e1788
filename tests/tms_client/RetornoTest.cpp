// Result envelopes and pages as their callers read them, and the success range of each
// operation the callers judge.
#include "platform/Error.h"
#include "soap/Reader.h"
#include "tms_client/Catalogo.h"
#include "tms_client/Retorno.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// The catalogue keys its types by namespace and name. Le uses this one string both to look a type
// up and as the default namespace of the text it builds, so the two cannot drift apart.
const QString kDoz = QStringLiteral("http://schemas.datacontract.org/2004/07/DOZ.WebService");

// Builds a document whose root is the type's own name and reads it back as that type. The content
// is pasted in as it stands, so it must be a well-formed fragment with its markup already escaped;
// it may use the prefixes declared here, i for nil and a for list items such as a:int.
std::unique_ptr<soap::Value> Le(const char* instancia, const QByteArray& conteudo)
{
    const soap::Type* t = tms::Catalogo().type(kDoz, QString::fromLatin1(instancia));
    // A function returning a value cannot use the ASSERT macros, so a missing type is thrown by
    // name and fails the calling test.
    if (!t) throw std::runtime_error(instancia);
    const QByteArray xml = '<' + QByteArray(instancia) + " xmlns=\"" + kDoz.toUtf8() +
                           "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" "
                           "xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">" +
                           conteudo + "</" + instancia + '>';
    return soap::ReadDocument(*t, xml, 1 << 20);
}

// The bounds are inclusive; 0 succeeds only where the range starts there, 500 only for the three
// operations that name it, 300 fails for all eight.
TEST(RetornoTms, EachOperationJudgesTheCodeByItsOwnRange)
{
    // Position ties these codes to the letters below: "FFFSSFFSF" has S at the fourth, fifth and
    // eighth places, so 200, 299 and 500 succeed. Adding a code here means adding a letter to each
    // row.
    const int codigos[] = {-1, 0, 199, 200, 299, 300, 499, 500, 501};
    struct Caso {
        const char* operacao;
        const char* sucessos; // one letter a code above: S success, F failure
    };
    const Caso casos[] = {
        {"AdicionarCarga", "FFFSSFFSF"},
        {"BuscarSituacaoCarga", "FSSSSFFFF"},
        {"SolicitarCancelamentoDaCarga", "FFFSSFFFF"},
        {"ConsultarDetalhesCancelamentoDaCarga", "FFFSSFFFF"},
        {"EnviarArquivoXMLNFe", "FSSSSFFSF"},
        {"IntegrarNotasFiscais", "FFFSSFFSF"},
        {"BuscarCTesPorCarga", "FSSSSFFFF"},
        {"BuscarMDFesPorCarga", "FSSSSFFFF"},
    };
    // An operation added to the table of ranges without a row here stops the test at this count.
    ASSERT_EQ(tms::FaixasSucesso().size(), std::size(casos));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        QString obtido;
        for (const int codigo : codigos) obtido += tms::Sucesso(QString::fromLatin1(c.operacao), codigo) ? u'S' : u'F';
        EXPECT_EQ(obtido, QString::fromLatin1(c.sucessos));
    }
    // Each range also names the envelope its operation answers with; the name must resolve in the
    // catalogue, or a reply could not be read.
    for (const tms::FaixaSucesso& f : tms::FaixasSucesso())
        EXPECT_NE(tms::Catalogo().type(kDoz, QString::fromLatin1(f.envelope)), nullptr) << f.envelope;
    EXPECT_THROW(tms::Sucesso(u"adicionarCarga", 200), platform::Error) << "names are matched case-sensitively";
    EXPECT_EQ(tms::TextoFalha(300, QStringLiteral("Carga já existe")), "Código Retorno: 300 Mensagem: Carga já existe");
    EXPECT_EQ(tms::TextoFalha(0, {}), "Código Retorno: 0 Mensagem: ");
}

TEST(RetornoTms, AnEnvelopeReadsItsOutcomeAndPayloadAndDefaultsForWhatItLacks)
{
    const auto vazio = Le("RetornoOfstring", "");
    const tms::Retorno r(vazio.get());
    EXPECT_EQ(r.CodigoMensagem(), 0);
    EXPECT_EQ(r.Mensagem(), "");
    EXPECT_EQ(r.ObjetoTexto(), "");
    // A missing code reads as 0, so the same empty envelope is judged both ways: the first range
    // starts at 0, the second at 200.
    EXPECT_TRUE(tms::Sucesso(u"BuscarCTesPorCarga", r.CodigoMensagem())) << "success with nothing to process";
    EXPECT_FALSE(tms::Sucesso(u"AdicionarCarga", r.CodigoMensagem())) << "a failure with code 0";
    EXPECT_EQ(tms::Retorno(nullptr).CodigoMensagem(), 0);

    const auto token = Le("RetornoOfstring", "<CodigoMensagem>500</CodigoMensagem><DataRetorno>31/12/2024 23:59</DataRetorno>"
                                             "<Mensagem>Processado com ressalvas</Mensagem><Objeto>tk-81f</Objeto><Status>false</Status>");
    const tms::Retorno t(token.get());
    EXPECT_EQ(t.CodigoMensagem(), 500);
    EXPECT_EQ(t.ObjetoTexto(), "tk-81f");
    EXPECT_EQ(token->text(u"DataRetorno"), "31/12/2024 23:59") << "taken as text, unchecked";
    EXPECT_TRUE(tms::Sucesso(u"EnviarArquivoXMLNFe", t.CodigoMensagem()));

    // The value Le returns is a temporary that lives to the end of the full expression, so the
    // envelope may look into it here but must not be kept beyond the statement.
    EXPECT_TRUE(tms::Retorno(Le("RetornoOfboolean", "<Objeto>true</Objeto>").get()).ObjetoBoolean());
    EXPECT_EQ(tms::Retorno(Le("RetornoOfint", "<CodigoMensagem>201</CodigoMensagem><Objeto>-4</Objeto>").get()).ObjetoInt(), -4);
    // A nil Objeto reads as the same empty text as a missing one; stored() is what tells the two
    // apart.
    const auto nulo = Le("RetornoOfstring", "<Mensagem i:nil=\"true\"/><Objeto i:nil=\"true\"/>");
    EXPECT_EQ(tms::Retorno(nulo.get()).ObjetoTexto(), "");
    EXPECT_TRUE(nulo->stored(u"Objeto"));
}

TEST(RetornoTms, APageYieldsItsEntriesUpToItsCountAndNeverMoreThanItHolds)
{
    struct Caso {
        const char* caso;
        QByteArray objeto;
        qsizetype entradas;
    };
    // The entries are the smaller of the count and the items held, and a missing count is 0. The
    // first row puts the count before Itens and the others after it, which makes no difference.
    const Caso casos[] = {
        {"a count above the entries", "<NumeroTotalDeRegistro>5</NumeroTotalDeRegistro><Itens><a:int>1</a:int><a:int>2</a:int><a:int>3</a:int></Itens>", 3},
        {"a count below the entries", "<Itens><a:int>1</a:int><a:int>2</a:int><a:int>3</a:int></Itens><NumeroTotalDeRegistro>2</NumeroTotalDeRegistro>", 2},
        {"a count of 0", "<Itens><a:int>1</a:int></Itens><NumeroTotalDeRegistro>0</NumeroTotalDeRegistro>", 0},
        {"no count", "<Itens><a:int>1</a:int></Itens>", 0},
        {"Itens nil", "<Itens i:nil=\"true\"/><NumeroTotalDeRegistro>3</NumeroTotalDeRegistro>", 0},
        {"Itens empty", "<Itens/><NumeroTotalDeRegistro>3</NumeroTotalDeRegistro>", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto envelope = Le("RetornoOfPaginacaoOfint51p1vPsU", "<CodigoMensagem>0</CodigoMensagem><Objeto>" + c.objeto + "</Objeto>");
        const tms::Paginacao p(tms::Retorno(envelope.get()).ObjetoContrato());
        EXPECT_EQ(p.Entradas(), c.entradas);
        // The items are numbered from 1, so a count of 2 over three items must give 1 and 2, the
        // leading ones.
        for (qsizetype i = 0; i < p.Entradas(); ++i) EXPECT_EQ(p.EntradaInt(i), i + 1);
    }
    // A nil page gives a null contract, and a page built on null has no entries, so callers can
    // chain the two without a check between them.
    const auto semPagina = Le("RetornoOfPaginacaoOfint51p1vPsU", "<Objeto i:nil=\"true\"/>");
    EXPECT_EQ(tms::Retorno(semPagina.get()).ObjetoContrato(), nullptr);
    EXPECT_EQ(tms::Paginacao(nullptr).Entradas(), 0);
}

} // namespace
