// The FEBRABAN CNAB 240 remittance frame and its table of banks.
#include "collection_files/remessa/RemessaCnab240.h"

#include "bank_files/ArquivoBanco.h"
#include "bank_files/Cnab240.h"
#include "platform/Dataset.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <stdexcept>

namespace tulva::cob::remessa {

double NumeroCnab240(const LinhaRegistro& l, const QString& coluna)
{
    const QString texto = l.coluna(coluna);
    // The plain form every numeric column takes (digits, at most one decimal separator, 15
    // digits or fewer) read directly: the digits as an integer divided by a power of ten is
    // exact and rounded once, the very double toDouble gives.
    const QStringView v = QStringView(texto).trimmed();
    qint64 digitos = 0;
    int casas = 0, algarismos = 0;
    bool separador = false, simples = !v.isEmpty() && v.size() <= 16;
    for (qsizetype i = 0; simples && i < v.size(); ++i) {
        const QChar c = v[i];
        if (c >= u'0' && c <= u'9') {
            digitos = digitos * 10 + (c.unicode() - u'0');
            ++algarismos;
            if (separador) ++casas;
        } else if ((c == u'.' || c == u',') && !separador && i > 0 && i + 1 < v.size()) {
            separador = true;
        } else {
            simples = false;
        }
    }
    if (simples && algarismos <= 15) {
        static constexpr double kPotencias[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        return static_cast<double>(digitos) / kPotencias[casas];
    }
    return v.toString().replace(u',', u'.').toDouble();
}

Valor SegundoCaracter(const QString& coluna)
{
    return Calc([coluna](const LinhaRegistro& l) { return l.coluna(coluna).mid(1, 1); });
}

namespace {

// The banks whose form of the frame differs from FEBRABAN's table, each in its own unit of
// bancos/. A bank not listed writes the table as it stands.
struct BancoCnab240 {
    int codigo;
    DiferencasCnab240 diferencas;
};
const BancoCnab240 kBancos[] = {
    {1,   Cnab240Banco1},
    {341, Cnab240Banco341},
    {756, Cnab240Banco756},
};

// The batch number of positions 4-7 of every record of a batch.
Valor Lote(int lote) { return Fixo(QStringLiteral("%1").arg(lote, 4, 10, QChar(u'0'))); }

// A test of a row: the column's number is above zero.
std::function<bool(const LinhaRegistro&)> Positivo(const char* coluna)
{
    return [coluna = QString::fromLatin1(coluna)](const LinhaRegistro& l) { return NumeroCnab240(l, coluna) > 0; };
}

// FEBRABAN's table under layout index 0: the company identified by its agency and account. The
// agreement code of layout index 1 takes their place (PeloConvenio).

LayoutRegistro HeaderArquivo()
{
    return HeaderArquivoCnab240({
        .banco = Col("CODIGO_BANCO_REMESSA", Primeiros(3)),
        .tipoInscricao = SegundoCaracter("TIPO_INSCRICAO_EMPRESA"),
        .inscricao = Col("INSCRICAO_EMPRESA"),
        .convenio = Col("IDENTIFICACAO_EMPRESA_COBRANCA"),   // the agreement code
        .agencia = Col("PREFIXO_AGENCIA", Primeiros(5)),
        .digitoAgencia = Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas),
        .conta = Col("CONTA_CORRENTE", Primeiros(12)),
        .digitoConta = Col("DIGITO_CONTA_CORRENTE", Primeiros(1)),
        .digitoAgenciaConta = Fixo("0"),
        .nomeEmpresa = Col("NOME_EMPRESA", Primeiros(30) | kNome),
        .nomeBanco = Col("NOME_BANCO_REMESSA", Primeiros(30) | kNome),
        .dataHora = Col("DATA_HORA_REMESSA_240"),
        .numero = Col("NUMERO_REMESSA"),
        .versao = Col("VERSAO_LEIAUTE_ARQUIVO"),
        .densidade = Col("DENSIDADE_GRAVACAO"),
    });
}

LayoutRegistro HeaderLote(int lote)
{
    return LayoutRegistro("header de lote", {
        {1,   3,   Forma::Zeros,   Col("CODIGO_BANCO_REMESSA", Primeiros(3))},
        {4,   7,   Forma::Igual,   Lote(lote)},
        {8,   8,   Forma::Igual,   Fixo("1")},
        {9,   9,   Forma::Igual,   Fixo("R")},
        {10,  11,  Forma::Igual,   Fixo("01")},
        {12,  13,  Forma::Brancos, Vazio()},
        {14,  16,  Forma::Zeros,   Col("VERSAO_LEIAUTE_LOTE")},
        {17,  17,  Forma::Brancos, Vazio()},
        {18,  18,  Forma::Zeros,   SegundoCaracter("TIPO_INSCRICAO_EMPRESA")},
        {19,  33,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
        {34,  53,  Forma::Brancos, Col("IDENTIFICACAO_EMPRESA_COBRANCA")},   // the agreement code
        {54,  58,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(5))},
        {59,  59,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {60,  71,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(12))},
        {72,  72,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
        {73,  73,  Forma::Brancos, Vazio()},
        {74,  103, Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
        {104, 183, Forma::Brancos, Vazio()},   // messages 1 and 2
        {184, 191, Forma::Zeros,   Col("NUMERO_REMESSA")},
        {192, 199, Forma::Zeros,   Col("DATA_REMESSA_240")},
        {200, 207, Forma::Zeros,   Vazio()},   // date of credit
        {208, 240, Forma::Brancos, Vazio()},
    });
}

// Positions 1-17 of a segment: bank, batch, record type 3, the number in the batch, the segment.
std::vector<Campo> Segmento(int lote, const char* segmento, std::initializer_list<Campo> campos)
{
    std::vector<Campo> c{
        {1,   3,   Forma::Zeros,   Col("CODIGO_BANCO_REMESSA", Primeiros(3))},
        {4,   7,   Forma::Igual,   Lote(lote)},
        {8,   8,   Forma::Igual,   Fixo("3")},
        {9,   13,  Forma::Zeros,   Sequencia()},
        {14,  14,  Forma::Igual,   Fixo(segmento)},
        {15,  15,  Forma::Brancos, Vazio()},
        {16,  17,  Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    };
    c.insert(c.end(), campos);
    return c;
}

LayoutRegistro SegmentoP(int lote)
{
    // The company or the bank prints the boleto: "1" and "1", or "2" and "2".
    const Valor emissao = Se([](const LinhaRegistro& l) { return NumeroCnab240(l, QStringLiteral("IMPRIME_BOLETO")) == 0; },
                             Fixo("1"), Fixo("2"));
    return LayoutRegistro("segmento P", Segmento(lote, "P", {
        {18,  22,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(5))},
        {23,  23,  Forma::Brancos, Col("DIGITO_AGENCIA", Primeiros(1) | kMaiusculas)},
        {24,  35,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(12))},
        {36,  36,  Forma::Brancos, Col("DIGITO_CONTA_CORRENTE", Primeiros(1))},
        {37,  37,  Forma::Brancos, Vazio()},
        // The frame gives no title number here; the banks that take one place it in their form.
        {38,  57,  Forma::Brancos, Vazio()},
        {58,  58,  Forma::Zeros,   Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CARTEIRA_IMPRESSAO")).trimmed().left(1); })},
        {59,  59,  Forma::Igual,   Fixo("0")},
        {60,  60,  Forma::Brancos, Vazio()},
        {61,  61,  Forma::Igual,   emissao},
        {62,  62,  Forma::Igual,   emissao},
        {63,  77,  Forma::Brancos, Col("NUMERO_TITULO", Primeiros(15) | kMaiusculas)},
        {78,  85,  Forma::Zeros,   Col("DATA_VENCIMENTO_240")},
        {86,  100, Forma::Zeros,   Col("VALOR")},
        {101, 105, Forma::Zeros,   Vazio()},   // collecting agency
        {106, 106, Forma::Brancos, Vazio()},
        {107, 108, Forma::Igual,   Fixo("02")},
        {109, 109, Forma::Igual,   Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")).left(1).toUpper() == u"S"; },
                                      Fixo("A"), Fixo("N"))},
        {110, 117, Forma::Zeros,   Col("DATA_EMISSAO_240")},
        {118, 118, Forma::Igual,   Se(Positivo("PORCENTAGEM_MORA_DIARIA"), Fixo("2"), Fixo("0"))},
        {119, 126, Forma::Zeros,   Col("DATA_VENCIMENTO_240")},
        // Delivered with 15 digits for bank 1 only; the others are filled to the width.
        {127, 141, Forma::Zeros,   Col("PORCENTAGEM_MORA_MES")},
        {142, 142, Forma::Igual,   Se(Positivo("VALOR_DESCONTO"), Fixo("1"), Fixo("0"))},
        {143, 150, Forma::Zeros,   Col("DATA_DESCONTO_240")},
        {151, 165, Forma::Zeros,   Col("VALOR_DESCONTO")},
        {166, 180, Forma::Zeros,   Vazio()},   // IOF
        {181, 195, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
        {196, 220, Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {221, 221, Forma::Igual,   Se(Positivo("DIAS_PROTESTO"), Fixo("2"), Fixo("3"))},
        {222, 223, Forma::Zeros,   Calc([protesto = Positivo("DIAS_PROTESTO")](const LinhaRegistro& l) {
             return protesto(l) ? l.coluna(QStringLiteral("DIAS_PROTESTO")).trimmed() : QStringLiteral("00");
         }), "DIAS_PROTESTO"},
        {224, 224, Forma::Igual,   Fixo("0")},
        // Days for write-off: FEBRABAN leaves the field to each bank.
        {225, 227, Forma::Brancos, Vazio()},
        {228, 229, Forma::Zeros,   Col("MOEDA")},
        {230, 239, Forma::Zeros,   Vazio()},   // contract number
        {240, 240, Forma::Brancos, Vazio()},
    }));
}

LayoutRegistro SegmentoQ(int lote)
{
    const auto avalista = [](const LinhaRegistro& l) { return NumeroCnab240(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; };
    return LayoutRegistro("segmento Q", Segmento(lote, "Q", {
        {18,  18,  Forma::Zeros,   SegundoCaracter("TIPO_INSCRICAO_CLIENTE")},
        {19,  33,  Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
        {34,  73,  Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
        {74,  113, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
        {114, 128, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(15) | kNome)},
        {129, 136, Forma::Zeros,   Col("CEP_CLIENTE")},
        {137, 151, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
        {152, 153, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
        // Without a guarantor the kind and number of its inscription are zeros (FEBRABAN and the
        // banks define them as numeric: kind 0 is "none") and its name is blank.
        {154, 154, Forma::Igual,   Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? RetZero(l.coluna(QStringLiteral("TIPO_INSCRICAO_SAC_AVAL_240")).mid(1, 1), 1) : QStringLiteral("0");
         })},
        {155, 169, Forma::Igual,   Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? RetZero(l.coluna(QStringLiteral("CPF_CNPJ_AVALISTA")), 15) : QString(15, u'0');
         }), "CPF_CNPJ_AVALISTA"},
        {170, 209, Forma::Igual,   Calc([avalista](const LinhaRegistro& l) {
             return avalista(l) ? FormataCampo(l.coluna(QStringLiteral("SACADOR_AVALISTA")), u'A', 40, true) : QString(40, u' ');
         }, kNome)},
        {210, 212, Forma::Zeros,   Col("BANCO_CORRESPONDENTE")},
        {213, 232, Forma::Zeros,   Col("NOSSO_NUMERO_BCOCORRESPONDENTE", Primeiros(20) | kMaiusculas)},
        {233, 240, Forma::Brancos, Vazio()},
    }));
}

LayoutRegistro SegmentoR(int lote)
{
    return LayoutRegistro("segmento R", Segmento(lote, "R", {
        {18,  41,  Forma::Zeros,   Vazio()},   // second discount: code, date and value
        {42,  65,  Forma::Zeros,   Vazio()},   // third discount
        {66,  66,  Forma::Igual,   Se(Positivo("PORCENTAGEM_MULTA"), Fixo("2"), Fixo("0"))},
        {67,  74,  Forma::Zeros,   Col("DATA_VENCIMENTO_240")},
        {75,  89,  Forma::Zeros,   Col("PORCENTAGEM_MULTA_2C")},
        {90,  199, Forma::Brancos, Vazio()},   // messages 3 and 4
        {200, 215, Forma::Zeros,   Vazio()},
        {216, 216, Forma::Brancos, Vazio()},
        {217, 228, Forma::Zeros,   Vazio()},
        {229, 230, Forma::Brancos, Vazio()},
        {231, 231, Forma::Igual,   Fixo("0")},
        {232, 240, Forma::Brancos, Vazio()},
    }));
}

LayoutRegistro TrailerLote(int lote)
{
    return LayoutRegistro("trailer de lote", {
        {1,   3,   Forma::Zeros,   Col("CODIGO_BANCO_REMESSA", Primeiros(3))},
        {4,   7,   Forma::Igual,   Lote(lote)},
        {8,   8,   Forma::Igual,   Fixo("5")},
        {9,   17,  Forma::Brancos, Vazio()},
        {18,  23,  Forma::Zeros,   Sequencia(), "quantidade de registros do lote"},
        {24,  29,  Forma::Zeros,   Col("QTDE_COBRANCA_SIMPLES")},
        {30,  46,  Forma::Zeros,   Col("VALOR_COBRANCA_SIMPLES")},
        {47,  52,  Forma::Zeros,   Col("QTDE_COBRANCA_VINCULADA")},
        {53,  69,  Forma::Zeros,   Col("VALOR_COBRANCA_VINCULADA")},
        {70,  75,  Forma::Zeros,   Col("QTDE_COBRANCA_CAUCIONADA")},
        {76,  92,  Forma::Zeros,   Col("VALOR_COBRANCA_CAUCIONADA")},
        {93,  98,  Forma::Zeros,   Col("QTDE_COBRANCA_DESCONTADA")},
        {99,  115, Forma::Zeros,   Col("VALOR_COBRANCA_DESCONTADA")},
        {116, 240, Forma::Brancos, Vazio()},
    });
}

LayoutRegistro TrailerArquivo(int lotes)
{
    return TrailerArquivoCnab240(Col("CODIGO_BANCO_REMESSA", Primeiros(3)), Fixo(QString::number(lotes)));
}

// Layout index 1: the agreement code in the 20 positions of the agency and account.
LayoutsCnab240 PeloConvenio(LayoutsCnab240 l)
{
    l.headerArquivo = l.headerArquivo.trocando({{53, 72, Forma::Zeros, Col("IDENTIFICACAO_EMPRESA_COBRANCA")}});
    l.headerLote = l.headerLote.trocando({{54, 73, Forma::Zeros, Col("IDENTIFICACAO_EMPRESA_COBRANCA")}});
    l.segmentoP = l.segmentoP.trocando({{18, 37, Forma::Zeros, Col("IDENTIFICACAO_EMPRESA_COBRANCA")}});
    return l;
}

// A batch's counts and sums per wallet kind, from its own rows and with the rules the query
// follows for the whole remittance's (QTDE_ and VALOR_COBRANCA_*): the number of titles of the
// wallet's own kind (TIPO_COBRANCA_ORIGINAL; TIPO_COBRANCA is renumbered for some banks), one for
// every row, and the sum of their amounts in cents (VALOR). A title without a kind counts in none.
class TotaisLote {
public:
    void soma(const LinhaRegistro& l)
    {
        const QString tipo = l.coluna(QStringLiteral("TIPO_COBRANCA_ORIGINAL")).trimmed();
        if (tipo.isEmpty()) return;
        // A kind that is no number is none of the four: the title counts in no total.
        const auto codigo = platform::parseNumber(tipo, platform::DecimalComma::Point);
        for (Total& t : totais_)
            if (codigo && *codigo == t.tipo) {
                t.titulos += 1;
                t.centavos += centavos(l);
            }
    }

    // The batch trailer's row: these totals, and the dataset's current row for the rest.
    LinhaRegistro linha(const LeitorLinhas& leitor, int numero) const
    {
        LinhaRegistro l = leitor.linha(numero, 0);
        l.coluna = [this, &leitor](const QString& nome) {
            for (const Total& t : totais_) {
                if (nome == QLatin1String("QTDE_COBRANCA_") + QLatin1String(t.nome))
                    return QStringLiteral("%1").arg(t.titulos, 6, 10, QChar(u'0'));
                if (nome == QLatin1String("VALOR_COBRANCA_") + QLatin1String(t.nome))
                    return QStringLiteral("%1").arg(t.centavos, 17, 10, QChar(u'0'));
            }
            return leitor.coluna(nome);
        };
        return l;
    }

private:
    struct Total {
        const char* nome;
        int tipo;
        qint64 titulos = 0;
        qint64 centavos = 0;
    };

    static qint64 centavos(const LinhaRegistro& l)
    {
        const QString valor = l.coluna(QStringLiteral("VALOR")).trimmed();
        if (valor.isEmpty()) return 0;
        const auto c = platform::parseInteger(valor);
        if (!c)
            throw RemessaRecusada(QStringLiteral("O valor \"%1\" do campo VALOR, linha %2 da remessa, não é um número de centavos.")
                                      .arg(valor).arg(l.linhaDados));
        return *c;
    }

    Total totais_[4] = {{"SIMPLES", 0}, {"VINCULADA", 4}, {"CAUCIONADA", 1}, {"DESCONTADA", 2}};
};

} // namespace

LayoutsCnab240 MontaLayoutsCnab240(int banco, int indiceLayout, int lote, int lotes)
{
    LayoutsCnab240 layouts{HeaderArquivo(), HeaderLote(lote), SegmentoP(lote), SegmentoQ(lote), SegmentoR(lote),
                           TrailerLote(lote), TrailerArquivo(lotes)};
    if (indiceLayout == 1) layouts = PeloConvenio(std::move(layouts));
    for (const BancoCnab240& b : kBancos)
        if (b.codigo == banco) return b.diferencas(std::move(layouts), indiceLayout);
    return layouts;
}

void RecusaRemessaVazia(const platform::Dataset& dados)
{
    if (!dados.active() || dados.isEmpty())
        throw RemessaRecusada(QStringLiteral("A remessa não tem títulos a enviar. Nenhum arquivo foi gerado."));
}

void GravaCnab240(const QString& caminho, platform::Dataset& q, const LayoutsDoLote& layouts, int titulosPorLote)
{
    if (titulosPorLote < 1) throw std::invalid_argument("GravaCnab240: titulosPorLote < 1");
    platform::firstRow(q);
    const LeitorLinhas leitor(q);
    const int titulos = static_cast<int>(platform::rowCount(q));
    const int lotes = (titulos + titulosPorLote - 1) / titulosPorLote;

    ArquivoBanco arquivo(caminho, 240);
    // Every record goes to the file as it is built; the trailers take the counts kept meanwhile.
    ArquivoCnab240 cnab(arquivo);
    const LayoutsCnab240 primeiro = layouts(1, lotes);
    const bool totaisPorLote = primeiro.totaisPorLote && lotes > 1;
    cnab.headerArquivo(primeiro.headerArquivo, leitor.linha(0, 0));
    for (int n = 1, linha = 1; n <= lotes; ++n) {
        // Each batch numbers its records from 1 (its header) and its segments from 1.
        const LayoutsCnab240 l = n == 1 ? primeiro : layouts(n, lotes);
        LoteCnab240& lote = cnab.abreLote(l.headerLote, leitor.linha(0, 0));
        TotaisLote totais;
        for (int t = 0; t < titulosPorLote && !q.eof(); ++t, ++linha, platform::nextRow(q)) {
            const LinhaRegistro registro = leitor.linha(0, linha);
            for (const LayoutRegistro* segmento : {&l.segmentoP, &l.segmentoQ, &l.segmentoR}) lote.segmento(*segmento, registro);
            if (totaisPorLote) totais.soma(registro);
        }
        // A single batch takes the totals the query delivers, read from the first row.
        if (lotes == 1) platform::firstRow(q);
        cnab.fechaLote(lote, l.trailerLote, totaisPorLote ? totais.linha(leitor, 0) : leitor.linha(0, 0));
    }
    cnab.trailerArquivo(layouts(lotes, lotes).trailerArquivo, leitor.linha(0, 0));
    arquivo.conclui();
}

void GravaRemessaCnab240(const GeracaoRemessa& geracao, int titulosPorLote)
{
    if (geracao.indiceLayout != 0 && geracao.indiceLayout != 1)
        RecusaLayout(QStringLiteral("Layout não disponível para o Banco informado."));
    platform::Dataset& q = *geracao.qryRemessaCNAB400;
    RecusaRemessaVazia(q);
    platform::firstRow(q);
    const int banco = q.field(QStringLiteral("CODIGO_BANCO_REMESSA")).asString().trimmed().toInt();
    GravaCnab240(
        geracao.nome_arquivo, q, [&](int lote, int lotes) { return MontaLayoutsCnab240(banco, geracao.indiceLayout, lote, lotes); },
        titulosPorLote);
}

// The writer's body (the export ex_gera_remessa_cobranca_cnab240).
void gera_remessa_cobranca_cnab240(const GeracaoRemessa& geracao) { GravaRemessaCnab240(geracao, kTitulosPorLote); }

} // namespace tulva::cob::remessa
