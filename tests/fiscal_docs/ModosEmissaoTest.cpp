// The emission modes' tables and the readers of mode, status and configuration replies.
#include "fiscal_docs/console/LeiturasEdoc.h"
#include "fiscal_docs/console/ModosEmissao.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::console;

TEST(ModosEmissao, ItemsPerFamilyAndTheSvcByState)
{
    EXPECT_EQ(ItensModo(FamiliaModo::NFe, SvcDaUf("SP")), (QStringList{"Normal", "FS-DA", "SVC-AN", "EPEC"}));
    EXPECT_EQ(ItensModo(FamiliaModo::NFe, SvcDaUf("GO")), (QStringList{"Normal", "FS-DA", "SVC-RS", "EPEC"}));
    EXPECT_EQ(SvcDaUf(" rs "), "SVC-AN");
    EXPECT_EQ(SvcDaUf(""), "SVC-RS");
    EXPECT_EQ(ItensModo(FamiliaModo::CTe, {}), (QStringList{"Normal", "FS-DA", "SVC-RS", "SVC-SP"}));
    EXPECT_EQ(ItensModo(FamiliaModo::MDFe, {}), (QStringList{"Normal", "Contingência"}));
}

TEST(ModosEmissao, ItemReadingAndTheNameSentToTheServer)
{
    struct Caso {
        FamiliaModo familia;
        int item;
        const char* texto;
        int codigo;
        const char* descricao;
        const char* enviado;
    };
    const Caso casos[] = {
        {FamiliaModo::NFe, 0, "Normal", 1, "Normal", "Normal"},
        {FamiliaModo::NFe, 1, "FS-DA", 5, "FS-DA", "FSDA"},
        {FamiliaModo::NFe, 2, "SVC-AN", 6, "SVC-AN", "SVCAN"},
        {FamiliaModo::NFe, 2, "SVC-RS", 7, "SVC-RS", "SVCRS"},
        {FamiliaModo::NFe, 3, "EPEC", 4, "EPEC", "EPEC"},
        {FamiliaModo::NFe, 2, "SCAN", 1, "Normal", "Normal"},
        {FamiliaModo::CTe, 1, "FS-DA", 5, "FS-DA", "FSDA"},
        {FamiliaModo::CTe, 2, "SVC-RS", 7, "SVC-RS", "SVCRS"},
        {FamiliaModo::CTe, 3, "SVC-SP", 8, "SVC-SP", "SVCSP"},
        {FamiliaModo::CTe, 0, "Normal", 1, "Normal", "Normal"},
        {FamiliaModo::MDFe, 1, "Contingência", 2, "CONTINGENCIA", "CONTINGENCIA"},
        {FamiliaModo::MDFe, 0, "Normal", 1, "NORMAL", "NORMAL"},
        {FamiliaModo::NFSe, 0, "Normal", 1, "Normal", "Normal"},
    };
    for (const Caso& c : casos) {
        const TFormaEmissao f = FormaEmissao(c.familia, c.item, QString::fromUtf8(c.texto));
        EXPECT_EQ(f.codigo, c.codigo) << c.texto;
        EXPECT_EQ(f.descricao, QString::fromUtf8(c.descricao)) << c.texto;
        EXPECT_EQ(NomeModoServidor(c.familia, f.descricao), QString::fromUtf8(c.enviado)) << c.texto;
    }
    EXPECT_EQ(CaminhoModo(FamiliaModo::CTe), "/ManagerAPIWeb/cte/modo");
}

TEST(ModosEmissao, CertificateWarningByDaysLeft)
{
    struct Caso {
        int dias, aviso;
        const char* texto;
        bool vermelha;
    };
    const Caso casos[] = {
        {50, 50, "", false},
        {49, 50, "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {1, 50, "Faltam 1 Dia(s) para vencer o Certificado Digital!", true},
        {0, 50, "O Certificado Digital Vence Hoje!", true},
        {-1, 50, "O Certificado Digital expirou!", true},
        {200, 50, "", false},
        {10, 5, "", false},
    };
    for (const Caso& c : casos) {
        const AvisoCertificado a = AvisoVencimentoCertificado(c.dias, c.aviso);
        EXPECT_EQ(a.texto, QString::fromUtf8(c.texto)) << c.dias;
        EXPECT_EQ(a.dataVermelha, c.vermelha) << c.dias;
    }
    EXPECT_EQ(AvisoSemDataCertificado().texto, "Data de Validade do Certificado não encontrada!");
}

TEST(ModosEmissao, GetConfigAutomaticNumbering)
{
    EXPECT_EQ(ValorConfiguracao("ModoOperacao=Normal\r\nNumeroAutomatico=1\r\nAmbiente=2", "NumeroAutomatico"), "1");
    EXPECT_EQ(ValorConfiguracao("numeroautomatico = 0 \n", "NumeroAutomatico"), "0");
    EXPECT_EQ(ValorConfiguracao("ModoOperacao=Normal\r\nAmbiente=2", "NumeroAutomatico"), "");
    EXPECT_EQ(ValorConfiguracao("", "NumeroAutomatico"), "");
    EXPECT_EQ(CaminhoGetConfig("NFE"), "/ManagerAPIWeb/nfe/modo");
    EXPECT_EQ(CaminhoGetConfig("NFCE"), "/ManagerAPIWeb/nfce/modo");
    EXPECT_EQ(CaminhoGetConfig("CTE"), "/ManagerAPIWeb/cte/modo");
    EXPECT_EQ(CaminhoGetConfig("MDFE"), "/ManagerAPIWeb/mdfe/modo");
    EXPECT_EQ(CaminhoGetConfig("NFSE"), "");
}

// The key of a result line is cut at the delimiter the company configured, not always at "|".
TEST(ModosEmissao, ResultLinesAreCutAtTheConfiguredDelimiter)
{
    const QString chave = "35201200000000000191550010000000011000000010";
    for (const QString& d : {QStringLiteral("|"), QStringLiteral(";")}) {
        const QString resposta = "123" + d + chave + d + "100" + d + "Autorizado" + "\r\n\r\n" + "9" + d + "" + d + "x";
        const auto linhas = LinhasResultadoLote(resposta, d);
        ASSERT_EQ(linhas.size(), 2) << d.toStdString();
        EXPECT_EQ(linhas[0].chave, chave);
        EXPECT_EQ(linhas[0].linha, "123" + d + chave + d + "100" + d + "Autorizado");
        EXPECT_EQ(linhas[1].chave, "");
    }
    EXPECT_EQ(LinhasResultadoLote("1|" + chave + "|100", ";").value(0).chave, "");
}

TEST(ModosEmissao, PointOfSaleStatusReply)
{
    const QString resposta = "[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=EPEC;\r\nSCAN=123456789012 Inativo|\r\n"
                             "NORMAL=123456789012 Em operação;\r\n[Estatística]\r\nx=1";
    TStatusNFCe s;
    s.Modo = 9;
    ValidarStatusNFeParametros(resposta, s);
    EXPECT_EQ(s.Ambiente, "2 - Homologação");
    EXPECT_EQ(s.Modo, 4);
    EXPECT_EQ(s.SitScan, "Inativo");
    EXPECT_EQ(s.SitSefaz, "Em operação");

    struct Caso {
        const char* palavra;
        int modo;
    };
    for (const Caso c : {Caso{"Normal", 0}, Caso{"FSDA", 1}, Caso{"FS", 1}, Caso{"DPEC", 2}, Caso{"SCAN", 3},
                         Caso{"SVCAN", 4}, Caso{"EPEC", 4}, Caso{"SVCRS", 5}, Caso{"OUTRO", 7}}) {
        TStatusNFCe t;
        t.Modo = 7;
        ValidarStatusNFeParametros(QStringLiteral("AMBIENTE=1MODOATUAL=%1SCAN=").arg(c.palavra), t);
        EXPECT_EQ(t.Modo, c.modo) << c.palavra;
    }
}

TEST(ModosEmissao, PointOfSaleContingencyReply)
{
    const auto leitor = [](const QString& linha, TRetornoManager& r, double) { r = LeCamposConsulta(linha, "|", AbaEdoc::NFe); };
    const QString chave = "35201200000000000191650010000000011000000010";
    struct Caso {
        const char* modo;
        const char* linha;
        TTipoEnvioNFCe tipo;
        const char* situacao;
        const char* codigo;
        const char* descricao;
    };
    const Caso casos[] = {
        {"FS-DA", "|%1|999|Registrada|REGISTRADA|", TTipoEnvioNFCe::teNFCE, "REGISTRADA", "999", "NFCe emitida em Contingência FS-DA"},
        {"FSDA", "|%1|150|Registrada|REGISTRADA|", TTipoEnvioNFCe::teNFCE, "REGISTRADA", "150", "NFCe emitida em Contingência FSDA"},
        {"OFFLINE", "|%1|150|ok|REGISTRADA|", TTipoEnvioNFCe::teNFCE, "R", "150", "NFCe emitida em Contingência OFFLINE"},
        {"DPEC", "|%1|124|DPEC recebido|RECEBIDA|", TTipoEnvioNFCe::TeNFE, "RECEBIDA", "124", "NFe emitida em Contingência DPEC"},
        {"Contingencia Offline", "|%1|1|x|ENVIADA|", TTipoEnvioNFCe::teNFCE, "P", "1", "NFCe emitida em Contingência Contingencia Offline"},
    };
    for (const Caso& c : casos) {
        TRetornoManager r;
        tratarRetornoContingenciaNFCe(chave, QString::fromUtf8(c.linha).arg(chave), r, QString::fromUtf8(c.modo), c.tipo, 42, leitor);
        EXPECT_EQ(r.codigoRetorno, QString::fromUtf8(c.codigo)) << c.modo;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.descricao)) << c.modo;
        EXPECT_EQ(r.descricaoFormaEmissao, QString::fromUtf8(c.modo)) << c.modo;
        EXPECT_EQ(r.id_documento, 42);
        if (QString::fromUtf8(c.situacao) != u"REGISTRADA") {
            EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao)) << c.modo;
        }
    }
    // A FS-DA reply without 999 is not accepted: the reason stays the server's.
    TRetornoManager r;
    tratarRetornoContingenciaNFCe(chave, QStringLiteral("|%1|150|Rejeicao|REGISTRADA|").arg(chave), r, "FS-DA",
                                  TTipoEnvioNFCe::teNFCE, 1, leitor);
    EXPECT_EQ(r.descricaoRetorno, "Rejeicao");
    // A reader failure carries the point-of-sale text and keeps what was built.
    TRetornoManager f;
    f.chaveAcesso = chave;
    try {
        tratarRetornoContingenciaNFCe(chave, "x", f, "FS-DA", TTipoEnvioNFCe::teNFCE, 1,
                                      [](const QString&, TRetornoManager&, double) { throw std::runtime_error("linha curta"); });
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \rlinha curta");
    }
    EXPECT_EQ(f.chaveAcesso, chave);
}
