// The inutilization's rules as tables: the validation's order and bounds, the reply judged and
// read for NF-e and CT-e, the year as a number and the two forms.
#include "fiscal_docs/console/RegrasInutilizacao.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::console;

namespace {
const QString kMotivo15 = QStringLiteral("Numeros pulados"); // 15 characters
}

TEST(RegrasInutilizacao, ValidationInItsOrder)
{
    struct Caso {
        EntradaInutilizacao e;
        bool cte;
        const char* mensagem; // "" accepted
        bool advertencia;
    };
    const Caso casos[] = {
        {{"1", "", "", ""}, false, "O Campo faixa inicial deve ser preenchido!", false},
        {{"", "10", "", ""}, false, "O Campo faixa final deve ser preenchido!", false},
        {{"", "10", "9", ""}, false, "O Campo Série deve ser preenchido!", false},
        {{"1", "11", "10", ""}, false, "O campo faixa inicial não pode ser maior que o campo faixa final!", true},
        {{"1", "10", "10", kMotivo15}, false, "", false},                        // a one-number range
        {{"1", "10", "10", kMotivo15.left(14)}, false, "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!", false},
        {{"1", "10", "12", kMotivo15, ""}, true, "O Emitente deve ser preenchido!", false},
        {{"1", "10", "12", kMotivo15, "77"}, true, "", false},
        {{"1", "10", "12", kMotivo15, ""}, false, "", false},                    // NF-e needs no emitter
        {{"1", "1O", "12", kMotivo15}, false, "A faixa de numeração e a Série devem conter somente números!", false},
        {{"1", "-3", "12", kMotivo15}, false, "A faixa de numeração e a Série devem conter somente números!", false},
    };
    for (const Caso& c : casos) {
        const auto r = ValidaInutilizacao(c.e, c.cte);
        const std::string esperado = c.mensagem;
        EXPECT_EQ(r ? r->mensagem.toStdString() : std::string(), esperado) << c.e.numeroInicial.toStdString();
        if (r) {
            EXPECT_EQ(r->advertencia, c.advertencia) << esperado;
        }
    }
}

TEST(RegrasInutilizacao, ReplyAcceptedOnlyWith102AndNoRejection)
{
    struct Caso {
        const char* resposta;
        bool aceita;
    };
    const Caso casos[] = {
        {"135200000012345|102|Inutilizacao de numero homologado", true},
        {"135200000012345|102|Rejeicao: faixa ja inutilizada", false},
        {"135200000012345|102|rEjEiCaO qualquer", false},
        {"EXCEPTION,ERRO,Certificado vencido |102|", false},
        {"Exception |102|", true}, // the case-sensitive word only
        {"135200000012345|101|Cancelamento", false},
        {"", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(InutilizacaoAceita(QString::fromUtf8(c.resposta)), c.aceita) << c.resposta;
    EXPECT_EQ(MotivoRecusaInutilizacao(QStringLiteral("EXCEPTION,Erro,Serie invalida, veja")).toStdString(), "Serie invalida, veja");
    EXPECT_EQ(MotivoRecusaInutilizacao(QStringLiteral("sem virgula")).toStdString(), "sem virgula");
}

TEST(RegrasInutilizacao, ReplyReadForNFeAndCTe)
{
    struct Caso {
        const char* resposta;
        bool cte;
        const char* protocolo;
        const char* texto;
    };
    const Caso casos[] = {
        {"  135200000012345|102|Inutilizacao homologada  ", false, "135200000012345", "102 Inutilizacao homologada"},
        {"135200000012345|102|Lote processado, Inutilizacao homologada", false, "135200000012345", " Inutilizacao homologada"},
        {"135200000012345;102;Inutilizacao homologada", true, "135200000012345", "Inutilizacao homologada"},
        {"135200000012345", false, "135200000012345", ""},
    };
    for (const Caso& c : casos) {
        const RetornoInutilizacao r = LeRetornoInutilizacao(QString::fromUtf8(c.resposta), c.cte);
        EXPECT_EQ(r.protocolo.toStdString(), c.protocolo) << c.resposta;
        EXPECT_EQ(r.texto.toStdString(), c.texto) << c.resposta;
    }
}

TEST(RegrasInutilizacao, YearAndForms)
{
    EXPECT_EQ(AnoInutilizacao(QStringLiteral("07")), 7);
    EXPECT_EQ(AnoInutilizacao(QStringLiteral("26")), 26);
    const EntradaInutilizacao e{QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("Pulo & salto = 100%")};
    const CamposEdoc nfe = CamposInutilizacaoNFe(QStringLiteral("g1"), QStringLiteral("123"), 7, e);
    QStringList nomes;
    for (const auto& [n, v] : nfe) nomes << n + u'=' + v;
    EXPECT_EQ(nomes.join(u'&').toStdString(), "Grupo=g1&CNPJ=123&Ano=7&Serie=1&NFIni=10&NFFin=12&Justificativa=Pulo & salto = 100%");
    const CamposEdoc cte = CamposInutilizacaoCTe(QStringLiteral("999"), 26, e);
    ASSERT_EQ(cte.size(), 7);
    EXPECT_EQ(cte.last().first.toStdString(), "arquivo");
    EXPECT_EQ(cte.last().second.toStdString(),
              "Ano=26\r\ncnpj=999\r\nSerie=1\r\nCTIni=10\r\nCTFin=12\r\nJustificativa=Pulo & salto = 100%");
}
