// Banco Votorantim (655) CNAB 400 return importer: the occurrence at 101-102, and one reason field
// of eight read twice, as two-digit codes and then as four-digit ones, each against the tables of
// its own occurrences.
#include "collection_files/retorno/RetornoCnab400.h"

#include "platform/Currency.h"

namespace tulva::cob::retorno {

namespace {

struct Motivos {
    TabelaMotivos doisDigitos;    // occurrences 3, 15, 16, 17 and 18
    TabelaMotivos quatroDigitos;  // occurrences 24, 25 and 57
};

constexpr MotivoDaOcorrencia kMotivos[] = {
#include "RetornoVotorantimMotivos.inc"
};

const Motivos& MotivosVotorantim()
{
    static const Motivos tabelas = [] {
        Motivos t;
        for (const auto& [chave, texto] : TabelaMotivosDe(kMotivos))
            (chave.second.size() == 4 ? t.quatroDigitos : t.doisDigitos).emplace(chave, texto);
        return t;
    }();
    return tabelas;
}

const MembroCnab400& Votorantim()
{
    static const MembroCnab400 membro = [] {
        MembroCnab400 m;
        m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_votorantim");
        m.leituraDetalhe = {
            {"SEU_NUMERO",            38,  62,  aparado()},
            {"CHAVE_CONTA",           38,  47,  numero(SeInvalido::Zero)},
            {"CHAVE_TITULO",          48,  62,  numero(SeInvalido::Zero)},
            {"NOSSO_NUMERO",          63,  72,  aparado()},
            {"CODIGO_OCORRENCIA",     101, 102, numero(SeInvalido::Zero)},
            {"DATA_MOVIMENTO",        111, 116, data("ddMMyy")},
            {"VALOR_DESPESA",         176, 188, centavos()},
            {"VALOR_OUTRAS_DESPESAS", 189, 201, centavos()},
            {"VALOR_PAGO",            254, 266, centavos()},
            {"DATA_CREDITO",          296, 301, data("ddMMyy")},
            {"MOTIVOS",               367, 374, texto()},
            {"LINHA",                 395, 400, numero(SeInvalido::Zero)},
        };
        m.motivos = MotivosVotorantim().doisDigitos;
        // Both readings append to one text, each piece after a separator once the text has begun:
        // under an occurrence of the two-digit tables, the four-digit pieces leave separators at
        // its end.
        m.textoMotivos = [](const ItemLido& i, const TabelaMotivos& doisDigitos) {
            const QString campo = i.texto(QStringLiteral("MOTIVOS"));
            const int ocorrencia = int(i.numero(QStringLiteral("CODIGO_OCORRENCIA")));
            const QString texto = AcrescentaMotivos(AcrescentaMotivos({}, campo, 2, ocorrencia, doisDigitos), campo, 4,
                                                    ocorrencia, MotivosVotorantim().quatroDigitos);
            return texto.isNull() ? QStringLiteral("") : texto;
        };
        m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
            SomaValores(i, QStringLiteral("VALOR_DESPESA"),
                        {QStringLiteral("VALOR_DESPESA"), QStringLiteral("VALOR_OUTRAS_DESPESAS")});
            // Pledged collection is credited on the occurrence's date (no header date to fall back on).
            if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, QString());
        };
        return m;
    }();
    return membro;
}

} // namespace

void importa_retorno_cobranca_votorantim(ImportacaoRetorno& f) { ImportaRetorno(f, ImportadorCnab400(Votorantim())); }

} // namespace tulva::cob::retorno
