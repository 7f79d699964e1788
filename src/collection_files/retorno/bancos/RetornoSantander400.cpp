// The 400-position returns in Santander's layout, read by five members: Santander, Santander
// Banespa, Banco Cruzeiro do Sul, Banco do Nordeste and Indusval. Their details carry the
// company's identification near the start, the seu número at 38-62, the nosso número from 63
// and the occurrence at 109-110; each member reads its own account, identification, charges,
// credit date and reasons.
#include "collection_files/retorno/RetornoCnab400.h"
#include "platform/Currency.h"

#include <utility>

namespace tulva::cob::retorno {

namespace {

// What every member reads at the same positions (Cruzeiro do Sul and Indusval change the seu
// número, title key and nosso número). The seu número the writers send is the account key, then
// the title key. VALOR_DESPESA is the bank's fee; OUTRAS_DESPESAS, where a member reads them, are
// added to it.
const LeituraRegistro kComum = {
    {"SEU_NUMERO",        38,  62,  aparado()},
    {"CHAVE_TITULO",      48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",      63,  70,  aparado()},
    {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
    {"VALOR_DESPESA",     176, 188, centavos()},
    {"VALOR_PAGO",        254, 266, centavos()},
    {"LINHA",             395, 400, numero(SeInvalido::Zero)}, // the record's own number
};

const LeituraRegistro kSantander = kComum.trocando({
    {"IDENTIFICACAO_EMPRESA",       18,  37,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"NUMERO_CONTA",                22,  29,  numero(SeInvalido::Zero)},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
    {"OUTRAS_DESPESAS",             189, 201, centavos()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
});

// Banespa's records give no account number.
const LeituraRegistro kBanespa = kComum.trocando({
    {"IDENTIFICACAO_EMPRESA",       18,  37,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"OUTRAS_DESPESAS",             189, 201, centavos()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
});

// Cruzeiro do Sul's seu número is the document number at 117-126; its credit date is the
// occurrence's (see CruzeiroDoSul).
const LeituraRegistro kCruzeiroDoSul = kComum.trocando({
    {"IDENTIFICACAO_EMPRESA_BANCO", 21,  37,  aparado()},
    {"NUMERO_CONTA",                32,  36,  numero(SeInvalido::Zero)},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63,  74,  aparado()},
    {"SEU_NUMERO",                  117, 126, aparado()},
});

// Banco do Nordeste's error flags: one position a reason, "1" set.
const LeituraRegistro kBancoNordeste = kComum.trocando({
    {"NUMERO_CONTA",                24,  30,  numero(SeInvalido::Zero)},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"IDENTIFICACAO_EMPRESA_BANCO", 38,  62,  aparado()},
    {"OUTRAS_DESPESAS",             189, 201, centavos()},
    {"FLAGS_ERRO",                  280, 356, texto()},
    {"DATA_CREDITO",                296, 301, data("ddMMyy")},
});

// Indusval's title key is the 24 positions after the seu número's first: read as text and taken
// as a number by the lookup (0 when it is none), since it is wider than an exact number. Its
// records give no account key and no account number: the 20-position nosso número is no account.
const LeituraRegistro kIndusval = kComum.trocando({
    {"IDENTIFICACAO_EMPRESA",       18,  37,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 18,  37,  aparado()},
    {"CHAVE_TITULO",                39,  62,  aparado()},
    {"NOSSO_NUMERO",                63,  82,  aparado()},
    {"DATA_CREDITO",                315, 320, data("ddMMyy")},
    {"MOTIVOS",                     334, 335, texto()},
});

// A table whose texts do not depend on the occurrence: kept under occurrence 0.
TabelaMotivos MotivosSemOcorrencia(std::initializer_list<std::pair<const char*, const char*>> textos)
{
    TabelaMotivos tabela;
    for (const auto& [codigo, texto] : textos) tabela.emplace(std::pair{0, QString::fromUtf8(codigo)}, QString::fromUtf8(texto));
    return tabela;
}

// MOTIVO_REJEICAO of the members whose files give no reasons.
QString SemMotivos(const ItemLido&, const TabelaMotivos&) { return QStringLiteral(""); }

// A reason text that stays empty is still written: empty, as the frame writes a blank field's.
QString Motivos(const QString& campo, const TabelaMotivos& tabela)
{
    const QString texto = TextoMotivos(campo, 0, tabela);
    return texto.isNull() ? QStringLiteral("") : texto;
}

// The bank's fee plus the other charges, where the member reads them.
void SomaDespesas(ItemLido& i)
{
    if (!i.valor(QStringLiteral("OUTRAS_DESPESAS")).isNull())
        SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("VALOR_DESPESA"), QStringLiteral("OUTRAS_DESPESAS")});
}

MembroCnab400 Membro(const char* exportacao, const LeituraRegistro& detalhe)
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(QString::fromUtf8(exportacao));
    m.leituraDetalhe = detalhe;
    m.textoMotivos = SemMotivos;
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) { SomaDespesas(i); };
    return m;
}

MembroCnab400 Santander() { return Membro("ex_importa_retorno_cobranca_santander", kSantander); }

MembroCnab400 Banespa()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_banespa", kBanespa);
    // Banespa's own list: 06, 07, 08 and 15 settle the title, whatever the bank's instructions say.
    m.liquida = LiquidaNasOcorrencias({6, 7, 8, 15});
    return m;
}

MembroCnab400 CruzeiroDoSul()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_cruzeirodosul", kCruzeiroDoSul);
    // Occurrences 06, 07 and 08 are credited on their occurrence's date; no other is credited.
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        const int ocorrencia = int(i.numero(QStringLiteral("CODIGO_OCORRENCIA")));
        if (ocorrencia == 6 || ocorrencia == 7 || ocorrencia == 8) i.item["DATA_CREDITO"] = i.item.valor("DATA_MOVIMENTO");
    };
    return m;
}

MembroCnab400 BancoNordeste()
{
    MembroCnab400 m = Membro("ex_importa_retorno_cobranca_banconordeste", kBancoNordeste);
    m.motivos = MotivosSemOcorrencia({
#include "MotivosBancoNordeste400.inc"
    });
    // Flag i stands at position i of the field, untrimmed (a blank is a flag not set): the codes
    // of the flags set, in order, then their texts joined.
    m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
        const QString flags = i.texto(QStringLiteral("FLAGS_ERRO"));
        QString codigos;
        for (qsizetype p = 0; p < flags.size(); ++p)
            if (flags[p] == u'1') codigos += QString::number(p + 1).rightJustified(2, u'0');
        return Motivos(codigos, tabela);
    };
    return m;
}

MembroCnab400 Indusval()
{
    // Indusval's titles are looked up by its own code: within the return's bank, that finds every
    // title the code of the index line (another bank's) would.
    static const LinhaIndice linha = [] {
        LinhaIndice l = *LinhaDoIndice(u"ex_importa_retorno_cobranca_indusval");
        l.bancoTitulo = l.bancoNome;
        return l;
    }();
    MembroCnab400 m = Membro(linha.exportacao, kIndusval);
    m.linha = &linha;
    m.motivos = MotivosSemOcorrencia({
#include "MotivosIndusval400.inc"
    });
    m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& tabela) {
        return Motivos(i.texto(QStringLiteral("MOTIVOS")), tabela);
    };
    return m;
}

} // namespace

void importa_retorno_cobranca_santander(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Santander());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_banespa(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Banespa());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_cruzeirodosul(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(CruzeiroDoSul());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_banconordeste(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(BancoNordeste());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_indusval(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(Indusval());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
