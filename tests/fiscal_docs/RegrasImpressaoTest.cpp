// The print rules as tables: which documents the server renders per family and operation, the
// requests' keys in order, the one address a PDF may come from, the report after a run, the
// merged file's name and the conference stripe.
#include "fiscal_docs/printing/RegrasImpressao.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::printing;

TEST(RegrasImpressao, PrintableByFamilyOperationSituationAndForm)
{
    struct Caso {
        Familia familia;
        Operacao operacao;
        const char* situacao;
        int forma;
        bool imprimivel;
    };
    const Caso casos[] = {
        {Familia::NFe, Operacao::Imprime, "A", 1, true},
        {Familia::NFe, Operacao::Imprime, "D", 1, false},   // rejected in normal form: skipped
        {Familia::NFe, Operacao::Imprime, "C", 1, false},   // cancelled goes to the stripe, not the server
        {Familia::NFe, Operacao::Preview, "D", 5, true},    // contingency: whatever its situation
        {Familia::NFe, Operacao::Preview, "G", 1, false},
        {Familia::NFSe, Operacao::Imprime, "A", 1, true},
        {Familia::NFSe, Operacao::Preview, "P", 2, true},
        {Familia::CTe, Operacao::Imprime, "C", 1, true},
        {Familia::CTe, Operacao::Imprime, "D", 4, true},    // printing: any contingency form
        {Familia::CTe, Operacao::Preview, "D", 4, false},   // preview: only the paper form
        {Familia::CTe, Operacao::Preview, "D", 5, true},
        {Familia::CTe, Operacao::Preview, "A", 1, true},
        {Familia::CTe, Operacao::Preview, "D", 1, false},
        {Familia::MDFe, Operacao::Imprime, "E", 1, true},
        {Familia::MDFe, Operacao::Preview, "C", 1, true},
        {Familia::MDFe, Operacao::Preview, "D", 1, false},
        {Familia::MDFe, Operacao::Imprime, "D", 2, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Imprimivel(c.familia, c.operacao, QString::fromLatin1(c.situacao), c.forma), c.imprimivel)
            << int(c.familia) << " " << int(c.operacao) << " " << c.situacao << " " << c.forma;
}

namespace {
QString comoTexto(const RequisicaoImpressao& r)
{
    QString texto = r.caminho + u'?';
    for (qsizetype i = 0; i < r.consulta.size(); ++i) {
        if (i) texto += u'&';
        EXPECT_FALSE(r.consulta[i].second.isNull()) << r.consulta[i].first.toStdString(); // never a bare key
        texto += r.consulta[i].first + u'=' + r.consulta[i].second;
    }
    return texto;
}
} // namespace

TEST(RegrasImpressao, RequestsCarryTheirKeysInOrder)
{
    const DocumentoImpressao nota{QStringLiteral("4126"), QStringLiteral("Curitiba - PR"), QStringLiteral("77"),
                                  QStringLiteral("A1")};
    const QString hp = QStringLiteral("HP Expedição");
    struct Caso {
        RequisicaoImpressao requisicao;
        const char* esperado;
    };
    const Caso casos[] = {
        {RequisicaoServidorImprime(Familia::NFe, nota, hp),
         "/ManagerAPIWeb/nfe/imprime?ChaveNota=4126&Impressora=HP Expedição&ModoImpressao=Impressora&quantidade=1&Url=0"},
        {RequisicaoServidorImprime(Familia::NFe, nota, {}),
         "/ManagerAPIWeb/nfe/imprime?ChaveNota=4126&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"},
        {RequisicaoEnderecoPdf(Familia::NFe, nota), "/ManagerAPIWeb/nfe/imprime?ChaveNota=4126&url=1&ModoImpressao=PDF"},
        {RequisicaoServidorImprime(Familia::NFSe, nota, hp),
         "/ManagerAPIWeb/nfse/imprime?NomeCidade=Curitiba - PR&NumRPS=77&SerieRPS=A1&ChaveNota=4126"
         "&Impressora=HP Expedição&ModoImpressao=Impressora&quantidade=1&Url=0"},
        {RequisicaoEnderecoPdf(Familia::NFSe, nota),
         "/ManagerAPIWeb/nfse/imprime?NomeCidade=Curitiba - PR&NumRPS=77&SerieRPS=A1&ChaveNota=4126&url=1"},
        // CT-e never names the printer, even with one chosen.
        {RequisicaoServidorImprime(Familia::CTe, nota, hp),
         "/ManagerAPIWeb/cte/imprime?ChaveNota=4126&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1"},
        {RequisicaoEnderecoPdf(Familia::CTe, nota), "/ManagerAPIWeb/cte/imprime?ChaveNota=4126&url=1"},
        {RequisicaoServidorImprime(Familia::MDFe, nota, {}),
         "/ManagerAPIWeb/mdfe/imprime?ChaveNota=4126&Impressora=&ModoImpressao=Impressora&quantidade=1&Url=0"},
        {RequisicaoEnderecoPdf(Familia::MDFe, nota), "/ManagerAPIWeb/mdfe/imprime?ChaveNota=4126&Url=1"},
    };
    for (const Caso& c : casos) EXPECT_EQ(comoTexto(c.requisicao), QString::fromUtf8(c.esperado));
}

TEST(RegrasImpressao, PdfIsFetchedOnlyFromTheConfiguredServer)
{
    const char* const http = "http://127.0.0.1:8091";
    const char* const https = "https://edoc.example:8443";
    struct Caso {
        const char* servidor;
        const char* endereco;
        bool permitido;
    };
    const Caso casos[] = {
        {http, "http://127.0.0.1:8091/pdf/4126.pdf", true},
        {http, " http://127.0.0.1:8091/pdf/4126.pdf\r\n", true},      // the reply's line end
        {http, "http://127.0.0.1:8092/pdf/4126.pdf", false},          // another port
        {http, "http://127.0.0.1/pdf/4126.pdf", false},               // the scheme's default is another port
        {http, "http://10.0.0.9:8091/pdf/4126.pdf", false},           // another host
        {http, "https://127.0.0.1:8091/pdf/4126.pdf", false},         // another scheme than the configured one
        {http, "file:///etc/passwd", false},
        {http, "ftp://127.0.0.1:8091/a.pdf", false},
        {http, "http://user:x@127.0.0.1:8091/a.pdf", false},
        {http, "C:\\Temp\\a.pdf", false},
        {http, "", false},
        {https, "https://edoc.example:8443/pdf/4126.pdf", true},
        {https, "HTTPS://EDOC.example:8443/pdf/4126.pdf", true},
        // A reply may not turn the download over TLS into a plain one, on any port.
        {https, "http://edoc.example:8443/pdf/4126.pdf", false},
        {https, "http://edoc.example/pdf/4126.pdf", false},
        {"https://EDOC.example", "https://edoc.example:443/x.pdf", true},
        {"https://edoc.example:80", "http://edoc.example/x.pdf", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnderecoPdfPermitido(QString::fromLatin1(c.endereco), QString::fromLatin1(c.servidor)), c.permitido)
            << c.servidor << " " << c.endereco;
}

TEST(RegrasImpressao, ReportAfterARunNamesTheSkippedDocuments)
{
    const QString naoImpressos = QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
    QString pulados;
    AcrescentaPulado(pulados, QStringLiteral("13"));
    AcrescentaPulado(pulados, QStringLiteral("14"));
    EXPECT_EQ(pulados, QStringLiteral("13, 14"));

    const RelatorioImpressao algunsPulados = MensagemImpressao(1, pulados);
    EXPECT_TRUE(algunsPulados.aviso);
    EXPECT_EQ(algunsPulados.texto,
              QStringLiteral("Os Documentos 13, 14") + naoImpressos + u'\r' + QStringLiteral("OS outros Documentos Selecionados foram impressos!"));

    const RelatorioImpressao nenhum = MensagemImpressao(0, pulados);
    EXPECT_TRUE(nenhum.aviso);
    EXPECT_EQ(nenhum.texto, QStringLiteral("Os Documentos 13, 14") + naoImpressos);

    // PDF mode never fills the skipped list: nothing printable gives the warning with an empty list.
    const RelatorioImpressao pdfVazio = MensagemImpressao(0, {});
    EXPECT_TRUE(pdfVazio.aviso);
    EXPECT_EQ(pdfVazio.texto, QStringLiteral("Os Documentos ") + naoImpressos);

    const RelatorioImpressao todos = MensagemImpressao(3, {});
    EXPECT_FALSE(todos.aviso);
    EXPECT_EQ(todos.texto, QStringLiteral("Documentos impressos na impressora padrão!"));
}

TEST(RegrasImpressao, MergedNamesArePrefixAndLocalTimeStamp)
{
    const QDateTime quando(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(NomeArquivoJuntado(Familia::NFe, quando), QStringLiteral("Danfe07032026090504.pdf"));
    EXPECT_EQ(NomeArquivoJuntado(Familia::NFSe, quando), QStringLiteral("Danfe07032026090504.pdf"));
    EXPECT_EQ(NomeArquivoJuntado(Familia::CTe, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 58))),
              QStringLiteral("Dactes31122026235958.pdf"));
    EXPECT_EQ(NomeArquivoJuntado(Familia::MDFe, quando), QStringLiteral("MDFe07032026090504.pdf"));
}

TEST(RegrasImpressao, ConferenceStripeForACancelledNote)
{
    const TarjaConferencia conferencia = Tarja(false);
    EXPECT_EQ(conferencia.linha1 + u'|' + conferencia.linha2 + u'|' + conferencia.linha3, QStringLiteral("Documento|para|Conferência"));
    const TarjaConferencia cancelada = Tarja(true);
    EXPECT_EQ(cancelada.linha1 + u'|' + cancelada.linha2 + u'|' + cancelada.linha3, QStringLiteral("Documento| |Cancelado"));
}
