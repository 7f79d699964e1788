// The configured barcode layout: the split of a typed code into the modality row (cases as one
// table over a row of TITULO_PAGAR_MODALIDADE's own column types), the grid's rows and their
// formatting, the grid values back into the row, and a layout read from the seed "pagar".
#include "payables/modality/LeiauteBoleto.h"

#include "frame/FrameTestSupport.h"
#include "frame/TDataModule_Library.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/Seeds.h"
#include "PagarSemeado.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payables::modality;

namespace {

class LeiauteBoleto : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        test::SemeiaPagar();
    }

protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        // An empty modality row with the table's own column types.
        linha = std::make_unique<platform::Query>(frame::DataModule_Library->Data_Base);
        linha->setSql("SELECT * FROM tulva_fin.titulo_pagar_modalidade WHERE false");
        linha->setCachedUpdates(true);
        linha->open();
        linha->append();
    }
    void TearDown() override
    {
        linha.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString valor(const char* coluna) const { return linha->field(coluna).asString(); }
    std::function<std::optional<TipoCampo>(const QString&)> tipos() const
    {
        return [this](const QString& c) { return TipoCampoDe(*linha, c); };
    }

    test::BibliotecaConectada biblioteca;
    std::unique_ptr<platform::Query> linha;
};

// The FEBRABAN barcode's pieces, CAMPO_LIVRE in two (ORDEM 2 and 5), VALOR_DOCUMENTO in cents.
const std::vector<PecaLeiaute> kLeiaute = {
    {1, "Banco", "CODIGO_BANCO", 1, 3},
    {2, "Campo Livre", "CAMPO_LIVRE", 20, 10},
    {3, "Fator Vencimento", "FATOR_VENCIMENTO", 6, 4},
    {4, "Valor", "VALOR_DOCUMENTO", 10, 10},
    {5, "Campo Livre", "CAMPO_LIVRE", 30, 15},
};

TEST_F(LeiauteBoleto, SplitsTheCodeOnlyWhenEveryPieceReads)
{
    const QString codigo = "23791" "1234" "0000000150" "1111111111" "222222222222222";
    struct Caso {
        const char* caso;
        QString codigo;
        std::vector<PecaLeiaute> leiaute;
        QString recusa; // empty: the split goes through
        QString banco, livre, fator, valor;
    };
    const Caso casos[] = {
        {"a column in two pieces, the value's zeros ending in 150", codigo, kLeiaute, "", "237", "1111111111222222222222222",
         "1234", "1.5"},
        {"44 against a layout ending at 47", codigo, {{1, "Banco", "CODIGO_BANCO", 1, 3}, {2, "Livre", "CAMPO_LIVRE", 20, 28}},
         "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\nExistem "
         "campos parametrizados que vão até a posição 47 e o código de barras informado possui apenas 44 posições."},
        {"a letter in the value", "23791" "1234" "00000001A0" "1111111111" "222222222222222", kLeiaute,
         "O código informado não pôde ser lido: \"00000001A0\" não é um valor válido para o campo VALOR_DOCUMENTO."},
        {"a column the row lacks", codigo, {{1, "Banco", "CODIGO_BANCO", 1, 3}, {2, "X", "NAO_EXISTE", 4, 1}},
         "O campo NAO_EXISTE parametrizado no leiaute do banco não existe na modalidade de pagamento."},
        {"the code longer than its layout", codigo + "999", kLeiaute, "", "237", "1111111111222222222222222", "1234", "1.5"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The row holds values of an earlier code: a refusal keeps them all.
        for (const auto& [coluna, v] : {std::pair{"CODIGO_BANCO", "341"}, {"CAMPO_LIVRE", "antigo"}, {"FATOR_VENCIMENTO", "9999"},
                                        {"VALOR_DOCUMENTO", "7.25"}})
            linha->field(coluna).setAsString(v);
        const DivisaoCodigo d = DivideCodigoBarra(c.codigo, c.leiaute, tipos());
        EXPECT_EQ(d.recusa, c.recusa);
        if (!d.recusa.isEmpty()) {
            EXPECT_TRUE(d.escritas.empty());
            continue;
        }
        AplicaEscritasLinha(*linha, d.escritas);
        EXPECT_EQ(valor("CODIGO_BANCO"), c.banco);
        EXPECT_EQ(valor("CAMPO_LIVRE"), c.livre);
        EXPECT_EQ(valor("FATOR_VENCIMENTO"), c.fator);
        EXPECT_DOUBLE_EQ(linha->field("VALOR_DOCUMENTO").value().toDouble(), c.valor.toDouble());
        // One write per column, in the order the columns first appear.
        ASSERT_EQ(d.escritas.size(), 4u);
        EXPECT_EQ(d.escritas[1].coluna, "CAMPO_LIVRE");
    }
}

TEST_F(LeiauteBoleto, GridRowsOnePerPairWithTheRowsValuesFormatted)
{
    linha->field("CODIGO_BANCO").setValue("237");
    linha->field("VALOR_DOCUMENTO").setAsString("1234.5");
    linha->field("VALOR_OUTRAS_ENTIDADES").setAsString("2");
    linha->field("TIPO_CONTRIBUINTE").setValue(2);
    const std::vector<PecaLeiaute> leiaute = {
        {1, "Banco", "CODIGO_BANCO", 1, 3},     {2, "Valor", "VALOR_DOCUMENTO", 10, 10}, {3, "Outras", "VALOR_OUTRAS_ENTIDADES", 1, 1}, {8, "Contribuinte", "TIPO_CONTRIBUINTE", 1, 1},
        {4, "Campo Livre", "CAMPO_LIVRE", 20, 10}, {5, "Campo Livre", "CAMPO_LIVRE", 30, 15}, {6, "Livre 2", "CAMPO_LIVRE", 1, 1},
        {7, "Sem coluna", "NAO_EXISTE", 1, 1},
    };
    const std::vector<CampoGrid> campos = CamposGridBoleto(leiaute, *linha);
    struct Esperado {
        const char *descricao, *valor, *nome;
    };
    const Esperado esperados[] = {
        {"Banco", "237", "CODIGO_BANCO"},
        {"Valor", "1234,5", "VALOR_DOCUMENTO"}, // a floating column "0.##"
        {"Outras", "2", "VALOR_OUTRAS_ENTIDADES"},
        {"Contribuinte", "2", "TIPO_CONTRIBUINTE"}, // a whole number as its text
        {"Campo Livre", " ", "CAMPO_LIVRE"},    // an empty text is one blank, one row per pair
        {"Livre 2", " ", "CAMPO_LIVRE"},
        {"Sem coluna", " ", "NAO_EXISTE"},
    };
    ASSERT_EQ(campos.size(), std::size(esperados));
    for (size_t i = 0; i < campos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(campos[i].descricao, esperados[i].descricao);
        EXPECT_EQ(campos[i].valor, esperados[i].valor);
        EXPECT_EQ(campos[i].nomeCampo, esperados[i].nome);
    }
    linha->field("VALOR_DOCUMENTO").setValue(QVariant());
    EXPECT_EQ(ValorCampoGrid(*linha, "VALOR_DOCUMENTO"), "0") << "a Null floating column reads 0";
    linha->field("VALOR_DOCUMENTO").setAsString("1.5");
    EXPECT_EQ(ValorCampoGrid(*linha, "VALOR_DOCUMENTO"), "1,5");

    // The grid as an in-memory table, and its values back into the row: the current row or all.
    platform::MemDataset grid;
    DefineGridBoleto(grid);
    PreencheGridBoleto(grid, {});
    EXPECT_FALSE(grid.active()) << "no rows: the grid stays closed";
    PreencheGridBoleto(grid, {{"Banco", "001", "CODIGO_BANCO"}, {"Valor", "12,34", "VALOR_DOCUMENTO"}, {"Nada", "x", ""}});
    ASSERT_TRUE(grid.active());
    EXPECT_EQ(grid.recordCount(), 3);
    SetaValorCampoBoleto(grid, *linha, false);
    EXPECT_EQ(valor("CODIGO_BANCO"), "001");
    EXPECT_DOUBLE_EQ(linha->field("VALOR_DOCUMENTO").value().toDouble(), 1.5) << "only the current grid row";
    SetaValorCampoBoleto(grid, *linha, true);
    EXPECT_DOUBLE_EQ(linha->field("VALOR_DOCUMENTO").value().toDouble(), 12.34);
    // The blank the grid shows for an empty column writes the column empty, never a blank.
    linha->field("CAMPO_LIVRE").setValue("ANTIGO");
    PreencheGridBoleto(grid, {{"Livre", " ", "CAMPO_LIVRE"}});
    SetaValorCampoBoleto(grid, *linha, true);
    EXPECT_TRUE(linha->field("CAMPO_LIVRE").isNull()) << linha->field("CAMPO_LIVRE").asString().toStdString();
    PreencheGridBoleto(grid, {{"Banco", "237", "CODIGO_BANCO"}});
    EXPECT_EQ(grid.recordCount(), 1) << "a rebuild replaces the rows";
    linha->post();
    SetaValorCampoBoleto(grid, *linha, true);
    EXPECT_EQ(valor("CODIGO_BANCO"), "001") << "a row in browse takes nothing";
}

// A layout of the seed read by type and kind in ORDEM order, split end to end.
TEST_F(LeiauteBoleto, ReadsATypesLayoutByKindInOrder)
{
    const std::vector<PecaLeiaute> barra = LeLeiauteBoleto(banco(), 1537, TipoLeiaute::CodigoBarra);
    ASSERT_EQ(barra.size(), 6u);
    EXPECT_EQ(barra.front().nomeCampo, "CODIGO_BANCO");
    EXPECT_EQ(barra.back().nomeCampo, "CAMPO_LIVRE");
    EXPECT_EQ(barra.back().posicao, 20);
    EXPECT_EQ(barra.back().tamanho, 25);
    const std::vector<PecaLeiaute> linhaDigitavel = LeLeiauteBoleto(banco(), 1537, TipoLeiaute::LinhaDigitavel);
    ASSERT_EQ(linhaDigitavel.size(), 1u);
    EXPECT_EQ(linhaDigitavel.front().nomeCampo, "LINHA_DIGITAVEL_BOLETO");
    EXPECT_TRUE(LeLeiauteBoleto(banco(), 0, TipoLeiaute::CodigoBarra).empty());

    const DivisaoCodigo d = DivideCodigoBarra("23794" "9999" "0000012345" "1234567890123456789012345", barra, tipos());
    ASSERT_TRUE(d.recusa.isEmpty()) << d.recusa.toStdString();
    AplicaEscritasLinha(*linha, d.escritas);
    EXPECT_EQ(valor("CODIGO_BANCO"), "237");
    EXPECT_EQ(valor("MOEDA"), "9");
    EXPECT_EQ(valor("DIGITO_CODIGO_BARRA"), "4");
    EXPECT_EQ(valor("FATOR_VENCIMENTO"), "9999");
    EXPECT_DOUBLE_EQ(linha->field("VALOR_DOCUMENTO").value().toDouble(), 123.45);
    EXPECT_EQ(valor("CAMPO_LIVRE"), "1234567890123456789012345");
}

} // namespace
