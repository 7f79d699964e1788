// Banco Industrial do Brasil (604), Banestes (21) and Banco Paulista (611): one CNAB 400 return
// layout with one reason code per record, read through a table chosen by the occurrence.
// Banco Industrial looks a title up a second time by the nosso número at 63-72; Banestes is
// credited on the occurrence's date and has no reason field; Paulista carries a seu número of
// 21 (account key 8, title key 13) and explains its occurrence code itself.
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

// What the three read alike.
const LeituraRegistro kDetalhe = {
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"SEU_NUMERO",                  38,  62,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                127, 134, aparado()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")},
    {"VALOR_DESPESA",               176, 188, centavos()},
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)},
};

// The one code of MOTIVOS, by the occurrence.
QString TextoDoCodigo(const ItemLido& i, const TabelaMotivos& tabela)
{
    return TextoMotivoUnico(i.texto(QStringLiteral("MOTIVOS")), int(i.numero(QStringLiteral("CODIGO_OCORRENCIA"))), tabela);
}

// Occurrences 3, 15 and 16 explain their code at 87-88.
constexpr MotivoDaOcorrencia kMotivosIndustrial[] = {
#include "RetornoIndustrialMotivos.inc"
};

// The occurrence code is its own reason: each text answers to n, read under occurrence 3 only
// (03), and to n + 50, read under occurrence n + 50.
TabelaMotivos MotivosPaulista()
{
    struct Motivo {
        const char16_t* codigo;
        const char16_t* mais50;
        const char16_t* texto;
    };
    static constexpr Motivo motivos[] = {
#include "RetornoPaulistaMotivos.inc"
    };
    TabelaMotivos tabela;
    for (const Motivo& m : motivos) {
        const QString codigo = QString::fromUtf16(m.codigo), mais50 = QString::fromUtf16(m.mais50);
        if (codigo.toInt() == 3) tabela.emplace(std::pair{3, codigo}, QString::fromUtf16(m.texto));
        tabela.emplace(std::pair{mais50.toInt(), mais50}, QString::fromUtf16(m.texto));
    }
    return tabela;
}

// A member's line with its own bank for the lookups, in place of 604's: inside the return's bank
// it finds every title 604 finds, and its own.
LinhaIndice LinhaPropria(QStringView exportacao)
{
    LinhaIndice linha = *LinhaDoIndice(exportacao);
    linha.bancoTitulo = linha.bancoConta = linha.bancoNome;
    return linha;
}

const MembroCnab400& Industrial()
{
    static const MembroCnab400 membro = [] {
        MembroCnab400 m;
        m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_industrial_brasil");
        m.leituraDetalhe = kDetalhe.trocando({
            {"NOSSO_NUMERO_63", 63,  72,  aparado()},
            {"MOTIVOS",         87,  88,  texto()},
            {"DATA_CREDITO",    386, 391, data("ddMMyy")},
        });
        // A title 127-134 does not find is looked up by 63-72, which NOSSO_NUMERO then holds.
        m.segundoNossoNumero = QStringLiteral("NOSSO_NUMERO_63");
        m.trocaNossoNumero = true;
        m.motivos = TabelaMotivosDe(kMotivosIndustrial);
        m.textoMotivos = TextoDoCodigo;
        return m;
    }();
    return membro;
}

const MembroCnab400& Banestes()
{
    static const MembroCnab400 membro = [] {
        static const LinhaIndice linha = LinhaPropria(u"ex_importa_retorno_cobranca_banestes");
        MembroCnab400 m;
        m.linha = &linha;
        m.leituraDetalhe = kDetalhe.trocando({
            {"DATA_CREDITO", 111, 116, data("ddMMyy")}, // credited on the occurrence's date
        });
        // Its records carry no reason field.
        m.textoMotivos = [](const ItemLido&, const TabelaMotivos&) { return QStringLiteral(""); };
        return m;
    }();
    return membro;
}

const MembroCnab400& Paulista()
{
    static const MembroCnab400 membro = [] {
        static const LinhaIndice linha = LinhaPropria(u"ex_importa_retorno_cobranca_paulista");
        MembroCnab400 m;
        m.linha = &linha;
        m.leituraDetalhe = kDetalhe.trocando({
            {"IDENTIFICACAO_EMPRESA_BANCO", 18,  31,  aparado()},
            // The seu número its remittance writes: the account key's last 8 digits, the title key's last 13.
            {"SEU_NUMERO",                  38,  58,  aparado()},
            {"CHAVE_CONTA",                 38,  45,  numero(SeInvalido::Zero)},
            {"CHAVE_TITULO",                46,  58,  numero(SeInvalido::Zero)},
            {"NOSSO_NUMERO",                59,  69,  aparado()},
            {"MOTIVOS",                     109, 110, texto()},
            {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
            {"DATA_CREDITO",                296, 301, data("ddMMyy")},
        });
        m.motivos = MotivosPaulista();
        m.textoMotivos = TextoDoCodigo;
        return m;
    }();
    return membro;
}

} // namespace

void importa_retorno_cobranca_industrial_brasil(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Industrial())); }
void importa_retorno_cobranca_banestes(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Banestes())); }
void importa_retorno_cobranca_paulista(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Paulista())); }

} // namespace tulva::cob::retorno
