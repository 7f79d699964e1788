// The observation dialog's and the number check's rules as tables: the selection refusals of the
// three families, when the text is editable, the several-documents question, where each TIPO
// writes, and the typed number's outcomes.
#include "fiscal_docs/dialogs/RegrasObservacao.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::dialogs;

namespace {

const QString kNotas = QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
const QString kCTe = QStringLiteral("Somente é permitido alterar observações de conhecimento de transporte em digitaçao!");
const QString kMDFe = QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!");

TEST(RegrasObservacao, SelectionRefusalsByFamily)
{
    struct Caso {
        FamiliaObservacao familia;
        QStringList situacoes;
        QString recusa;
    };
    const Caso casos[] = {
        {FamiliaObservacao::Notas, {}, QStringLiteral("Selecione uma nota para prosseguir!")},
        {FamiliaObservacao::Notas, {"D", "D"}, {}},
        {FamiliaObservacao::Notas, {"D", "A"}, kNotas},
        {FamiliaObservacao::Notas, {"C"}, {}},      // a cancelled note passes (read-only)
        {FamiliaObservacao::Notas, {"A", "C"}, {}}, // also beside a note in another situation
        {FamiliaObservacao::CTe, {}, QStringLiteral("Selecione um conhecimento para prosseguir!")},
        {FamiliaObservacao::CTe, {"D", "A"}, kCTe},
        {FamiliaObservacao::CTe, {"C"}, kCTe},
        {FamiliaObservacao::CTe, {"D"}, {}},
        {FamiliaObservacao::MDFe, {}, QStringLiteral("Selecione um mdfe para prosseguir!")},
        {FamiliaObservacao::MDFe, {"E"}, kMDFe},
        {FamiliaObservacao::MDFe, {"D", "D"}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaSelecaoObservacao(c.familia, c.situacoes), c.recusa) << c.situacoes.join(u',').toStdString();
}

TEST(RegrasObservacao, EditableOnlyWhenEveryDocumentIsTyped)
{
    EXPECT_TRUE(ObservacaoEditavel({"D"}));
    EXPECT_TRUE(ObservacaoEditavel({"D", "D"}));
    EXPECT_FALSE(ObservacaoEditavel({"C"}));
    EXPECT_FALSE(ObservacaoEditavel({"D", "C"})); // the first is typed, a later one cancelled
    EXPECT_FALSE(ObservacaoEditavel({"A", "C"}));
    EXPECT_FALSE(ObservacaoEditavel({}));
}

TEST(RegrasObservacao, QuestionOnlyForSeveralDocuments)
{
    EXPECT_EQ(PerguntaVariosDocumentos(FamiliaObservacao::Notas, 1), QString());
    EXPECT_EQ(PerguntaVariosDocumentos(FamiliaObservacao::Notas, 2),
              QStringLiteral("Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                             "selecionadas.\rCofirma a operação?"));
    EXPECT_EQ(PerguntaVariosDocumentos(FamiliaObservacao::CTe, 3),
              QStringLiteral("Atenção! Existe mais de uma CTe selecionada. Esta observação será aplicada em todas CTe´s "
                             "selecionadas.\rCofirma a operação?"));
}

TEST(RegrasObservacao, EachKindWritesItsOwnColumn)
{
    const std::pair<const char*, const char*> casos[] = {
        {"ne", "UPDATE tulva_mat.nota_entrada SET observacoes_adicionais = :texto WHERE id_nota_fiscal = :id"},
        {"ns", "UPDATE tulva_mat.nota_saida SET observacoes_corpo = :texto WHERE id_nota_fiscal = :id"},
        {"ct", "UPDATE tulva_fis.cte SET observacoes_gerais = :texto WHERE id_cte = :id"},
        {"mdf", "UPDATE tulva_fis.mdfe SET informacao_complementar = :texto WHERE id_mdfe = :id"},
        {"xx", "UPDATE tulva_mat.nota_saida SET observacoes_corpo = :texto WHERE id_nota_fiscal = :id"},
    };
    for (const auto& [tipo, sql] : casos) EXPECT_EQ(SqlGravaObservacao(QString::fromUtf8(tipo)), QString::fromUtf8(sql)) << tipo;
}

TEST(RegrasObservacao, NumberCheckOutcomes)
{
    struct Caso {
        const char* digitado;
        ResultadoNumero resultado;
        QString mensagem;
    };
    const Caso casos[] = {
        {"", ResultadoNumero::Vazio, QStringLiteral("É necessário informar o número da Nota!")},
        {"  ", ResultadoNumero::Vazio, QStringLiteral("É necessário informar o número da Nota!")},
        {"1501", ResultadoNumero::Confere, {}},
        {"1500", ResultadoNumero::Diferente,
         QStringLiteral("O Número de Documento informado (1500) não corresponde com a Sequencia correta de Numeração das "
                        "Notas (1501). Por favor, verifique!")},
        {"15O1", ResultadoNumero::NaoNumero, QStringLiteral("'15O1' não é um valor numérico válido")},
    };
    for (const Caso& c : casos) {
        const ConferenciaNumero r = ConfereNumeroNota(QString::fromUtf8(c.digitado), 1501);
        EXPECT_EQ(r.resultado, c.resultado) << c.digitado;
        EXPECT_EQ(r.mensagem, c.mensagem) << c.digitado;
    }
}

} // namespace
