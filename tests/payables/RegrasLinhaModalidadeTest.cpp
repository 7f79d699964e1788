// The checks before a payable's modality row is written, as one table of cases over the row: each
// bank's rule with its message, the amount at cents, the writes a passing row receives.
#include "payables/modality/RegrasLinhaModalidade.h"

#include <gtest/gtest.h>

using namespace tulva::payables::modality;

namespace {

using Foco = RecusaLinhaModalidade::Foco;

// A title of 1,000.00 whose other rows (none rejected or paid) cover 600.00, checked with the
// CNPJ/CPF setting on.
ContextoLinhaModalidade contexto()
{
    ContextoLinhaModalidade c;
    c.insercao = true;
    c.valorTotal = 600;
    c.valorLiquido = 1000;
    c.valor = 1000;
    c.valorAberto = 950;
    c.valorAtualizado = 1012.5;
    c.validarCnpjCpf = true;
    return c;
}

QVariantMap linha(std::initializer_list<std::pair<const char*, QVariant>> colunas)
{
    QVariantMap l = {{"CODIGO_BANCO_MODALIDADE", 1}, {"MODALIDADE_PAGAMENTO", "01"}, {"VALOR", 400.0}};
    for (const auto& [c, v] : colunas) l[QString::fromLatin1(c)] = v;
    return l;
}

struct Caso {
    const char* caso;
    QVariantMap linha;
    ContextoLinhaModalidade contexto;
    const char* checagem;  // nullptr: passes
    const char* mensagem;
    Foco foco = Foco::Nenhum;
};

TEST(RegrasLinhaModalidade, EveryCheckWithItsMessage)
{
    ContextoLinhaModalidade semValidar = contexto();
    semValidar.validarCnpjCpf = false;
    ContextoLinhaModalidade edicao = contexto();
    edicao.insercao = false;
    edicao.valorTotal = 1000; // the rows cover the net amount exactly
    edicao.valorAnterior = 400;
    ContextoLinhaModalidade cnab240 = contexto();
    cnab240.leiautePagfor = "CNAB 240";
    const char* favorecido = "Favorecido e PIX";
    const Caso casos[] = {
        {"a plain row passes", linha({}), contexto(), nullptr, nullptr},
        // 237 PIX key (45) and QR code (47)
        {"237 key type without a key", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "01"}}),
         contexto(), favorecido, "O tipo de chave está marcado, necessário informar a chave pix."},
        {"237 e-mail key without @", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "a.b"}}),
         contexto(), favorecido, "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        {"237 CPF/CNPJ key of 12 digits", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "123456789012"}}),
         contexto(), favorecido, "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."},
        {"237 CPF key of 11, no service type", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "12345678909"}, {"TIPO_CONTA", "1"}}),
         contexto(), favorecido, "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"},
        {"237 CNPJ key of 14 with every field", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "03"}, {"CHAVE_PIX", "11222333000181"}, {"TIPO_CONTA", "1"}, {"FINALIDADE_DOC", "01"}}),
         contexto(), nullptr, nullptr},
        {"237 QR code without it", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "47"}, {"TIPO_CONTA", "2"}, {"FINALIDADE_DOC", "01"}}),
         contexto(), favorecido, "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {"341 key without service type", linha({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "45"}, {"TIPO_CHAVE", "04"}, {"CHAVE_PIX", "x"}}),
         contexto(), favorecido, "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"},
        {"341 QR code without it", linha({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "47"}, {"FINALIDADE_DOC", "01"}}),
         contexto(), favorecido, "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        // the favoured party's document by bank and modality
        {"a wrong CNPJ", linha({{"TIPO_PESSOA_FAVORECIDO", "J"}, {"CNPJ_CPF_FAVORECIDO", "11222333000182"}}), contexto(), favorecido,
         "CNPJ do Favorecido inválido !"},
        {"a name without a CNPJ", linha({{"TIPO_PESSOA_FAVORECIDO", "J"}, {"RAZAO_SOCIAL_FAVORECIDO", "Casa Ltda"}}), contexto(), favorecido,
         "CNPJ do Favorecido inválido !"},
        {"a wrong CPF", linha({{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "12345678900"}}), contexto(), favorecido,
         "CPF do Favorecido inválido !"},
        {"a good CPF", linha({{"TIPO_PESSOA_FAVORECIDO", "F"}, {"CNPJ_CPF_FAVORECIDO", "123.456.789-09"}}), contexto(), nullptr, nullptr},
        {"the setting off", linha({{"CNPJ_CPF_FAVORECIDO", "12345678900"}}), semValidar, nullptr, nullptr},
        {"no favoured party", linha({{"RAZAO_SOCIAL_FAVORECIDO", "  "}, {"CNPJ_CPF_FAVORECIDO", " "}}), contexto(), nullptr, nullptr},
        {"bank 1 modality 17 skips it", linha({{"MODALIDADE_PAGAMENTO", "17"}, {"CNPJ_CPF_FAVORECIDO", "1"}}), contexto(), nullptr, nullptr},
        {"bank 399 DOC purpose 22 skips it", linha({{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", "31"}, {"FINALIDADE_DOC", "22"}, {"CODIGO_BANCO_FORNECEDOR", 1}, {"CNPJ_CPF_FAVORECIDO", "1"}}),
         contexto(), nullptr, nullptr},
        {"bank 275 modality 25 skips it", linha({{"CODIGO_BANCO_MODALIDADE", 275}, {"MODALIDADE_PAGAMENTO", "25"}, {"CNPJ_CPF_FAVORECIDO", "1"}}), contexto(), nullptr, nullptr},
        {"bank 409 modality 06 skips it", linha({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "06"}, {"CNPJ_CPF_FAVORECIDO", "1"}}), contexto(), nullptr, nullptr},
        {"bank 341 modality 19 skips it", linha({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "19"}, {"CNPJ_CPF_FAVORECIDO", "1"}}), contexto(), nullptr, nullptr},
        {"bank 745 has no document check", linha({{"CODIGO_BANCO_MODALIDADE", 745}, {"CNPJ_CPF_FAVORECIDO", "1"}}), contexto(), nullptr, nullptr},
        // the amount, at cents
        {"above the net amount", linha({{"VALOR", 400.01}}), contexto(), "Valor a pagar", "O valor a pagar não pode ser maior que o valor do título!", Foco::Valor},
        {"0.004 above, in edit, rounds away", linha({{"VALOR", 400.004}}), edicao, nullptr, nullptr},
        {"0.006 above, in edit", linha({{"VALOR", 400.006}}), edicao, "Valor a pagar", "O valor a pagar não pode ser maior que o valor do título!", Foco::Valor},
        // the boleto's value against the title's three
        {"a boleto of the open value", linha({{"VALOR_DOCUMENTO", 950.0}}), contexto(), nullptr, nullptr},
        {"a boleto of the updated value", linha({{"VALOR_DOCUMENTO", 1012.5}}), contexto(), nullptr, nullptr},
        {"a boleto of none of them", linha({{"VALOR_DOCUMENTO", 951.0}}), contexto(), "Valor do boleto",
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!", Foco::Modalidade},
        {"supplier bank 33 skips it", linha({{"VALOR_DOCUMENTO", 951.0}, {"CODIGO_BANCO_FORNECEDOR", 33}}), contexto(), nullptr, nullptr},
        // Bradesco's account digits
        {"237 modality 31 account with a dash", linha({{"CODIGO_BANCO_FORNECEDOR", 237}, {"MODALIDADE_PAGAMENTO", "31"}, {"CONTA_CORRENTE_FORNECEDOR", "1234-5"}}),
         contexto(), "Dígitos Bradesco", "Atenção! A Conta Corrente informada(1234-5) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        // the paying bank and the same or other bank
        {"no paying bank", linha({{"CODIGO_BANCO_MODALIDADE", QVariant()}}), contexto(), "Banco pagador", "É necessário informar o Banco! "},
        {"399 credit to another bank's account", linha({{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BANCO_FORNECEDOR", 1}}),
         contexto(), "Mesmo banco", "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"399 DOC to the same bank", linha({{"CODIGO_BANCO_MODALIDADE", 399}, {"MODALIDADE_PAGAMENTO", "03"}, {"CODIGO_BANCO_FORNECEDOR", 399}}),
         contexto(), "Mesmo banco", "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {"409 modality 02 to another bank", linha({{"CODIGO_BANCO_MODALIDADE", 409}, {"MODALIDADE_PAGAMENTO", "02"}, {"CODIGO_BANCO_FORNECEDOR", 237}}),
         contexto(), "Mesmo banco", "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        // Bradesco CNAB 240 and SICOOB: modality 11's barcode and dates
        {"237 CNAB 240 modality 11 without barcode", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}), cnab240,
         "Bradesco CNAB 240", "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        {"237 CNAB 240 modality 11 without due date", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "8"}}), cnab240,
         "Bradesco CNAB 240", "Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."},
        {"756 modality 11 without payment date", linha({{"CODIGO_BANCO_MODALIDADE", 756}, {"MODALIDADE_PAGAMENTO", "11"}, {"CODIGO_BARRA_BOLETO", "8"}, {"DATA_VENCIMENTO_BOLETO", QDate(2025, 3, 1)}}),
         contexto(), "SICOOB", "Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."},
        {"237 PAGFOR modality 11 without barcode", linha({{"CODIGO_BANCO_MODALIDADE", 237}, {"MODALIDADE_PAGAMENTO", "11"}}), contexto(), nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const DecisaoLinhaModalidade d = ChecaLinhaModalidade(c.linha, c.contexto);
        if (!c.checagem) {
            EXPECT_FALSE(d.recusa.has_value()) << (d.recusa ? d.recusa->mensagem.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(d.recusa.has_value());
        EXPECT_EQ(d.recusa->checagem, QString::fromUtf8(c.checagem));
        EXPECT_EQ(d.recusa->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(d.recusa->foco, c.foco);
        EXPECT_TRUE(d.escritas.empty());
    }
}

TEST(RegrasLinhaModalidade, WritesOfAPassingRow)
{
    auto escritas = [](const QVariantMap& l, const ContextoLinhaModalidade& c) {
        const DecisaoLinhaModalidade d = ChecaLinhaModalidade(l, c);
        EXPECT_FALSE(d.recusa.has_value()) << (d.recusa ? d.recusa->mensagem.toStdString() : "");
        QVariantMap m;
        for (const Escrita& e : d.escritas) m[e.coluna] = e.valor;
        return m;
    };
    // A PIX row's account type in two digits.
    QVariantMap m = escritas(linha({{"CODIGO_BANCO_MODALIDADE", 341}, {"MODALIDADE_PAGAMENTO", "47"}, {"PIX_QRCODE", "000201"},
                                     {"FINALIDADE_DOC", "01"}, {"TIPO_CONTA", "2"}}),
                             contexto());
    EXPECT_EQ(m.value("TIPO_CONTA").toString(), "02");
    // Bradesco's digits of agency and account: the bank's "P" for a remainder of 1.
    m = escritas(linha({{"CODIGO_BANCO_FORNECEDOR", 237}, {"MODALIDADE_PAGAMENTO", "31"}, {"CODIGO_AGENCIA_FORNECEDOR", "1234"},
                        {"CONTA_CORRENTE_FORNECEDOR", "0000006"}}),
                 contexto());
    EXPECT_EQ(m.value("DIGITO_AGENCIA_FORNECEDOR").toString(), "3");  // 4*2+3*3+2*4+1*5 = 30, r 8
    EXPECT_EQ(m.value("DIGITO_CONTA_FORNECEDOR").toString(), "P");    // 6*2 = 12, r 1
    // Santander's barcode kept only for 11, 30 and 31.
    m = escritas(linha({{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", "01"}, {"CODIGO_BARRA_BOLETO", "0339"}}), contexto());
    EXPECT_TRUE(m.contains("CODIGO_BARRA_BOLETO"));
    EXPECT_TRUE(m.value("CODIGO_BARRA_BOLETO").isNull());
    EXPECT_TRUE(escritas(linha({{"CODIGO_BANCO_MODALIDADE", 33}, {"MODALIDADE_PAGAMENTO", "30"}, {"CODIGO_BARRA_BOLETO", "0339"}}),
                         contexto())
                    .isEmpty());
    // SICOOB: the paying bank into CODIGO_BANCO, the INSS and tax reference fields cleared but for 16.
    const QVariantMap sicoob = linha({{"CODIGO_BANCO_MODALIDADE", 756}, {"MODALIDADE_PAGAMENTO", "17"},
                                      {"NUMERO_REFERENCIA_TRIBUTO", "123"}, {"CODIGO_PARAMETRO_PAG_INSS", "2100"},
                                      {"DESCRICAO_PARAMETRO_PAG_INSS", "Empresa"}, {"ID_PARAMETRO_PAGAMENTO_INSS", 4}});
    m = escritas(sicoob, contexto());
    EXPECT_EQ(m.value("CODIGO_BANCO").toString(), "756");
    for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}) {
        EXPECT_TRUE(m.contains(c)) << c;
        EXPECT_TRUE(m.value(c).isNull()) << c;
    }
    QVariantMap sicoob16 = sicoob;
    sicoob16["MODALIDADE_PAGAMENTO"] = "16";
    m = escritas(sicoob16, contexto());
    EXPECT_FALSE(m.contains("NUMERO_REFERENCIA_TRIBUTO"));
}

TEST(RegrasLinhaModalidade, AmountsOfTheTab)
{
    EXPECT_DOUBLE_EQ(ArredondaCentavos(0.125), 0.12);   // halves to the even cent
    EXPECT_DOUBLE_EQ(ArredondaCentavos(0.375), 0.38);
    EXPECT_DOUBLE_EQ(ValorNovaLinha(1000, 1200, 100), -100); // the updated value fell below the rows
    EXPECT_DOUBLE_EQ(ValorNovaLinha(1000, 600, 0), 400);
    EXPECT_DOUBLE_EQ(ValorCarteira(1000, 250), 750);
}

} // namespace
