#pragma once

// The SEFAZ check of a typed access key, apart from its panel: the key's result
// (ErroChaveAcessoSefaz) and the synchronised flag, stepped through the lookup of the destined
// notes and their synchronisation with SEFAZ. The window hands in the outside calls and shows
// what each step says.
//
// Two faults closed here: a check that fails (settings missing, the service down, the connection
// dropped, an answer cut) leaves the key unverified ("NÃO LOCALIZADA") instead of the previous
// key's "N", so a key is never stored unchecked; and only a key of 44 digits goes into the
// service's filter text (anything else stays unverified without a call). A note in any situation
// but "AUTORIZADA" is labelled with its situation ("Nota DENEGADA na SEFAZ!").

#include "entry_notes/xml_document_service/WS_MDE.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tulva::entry_notes::detail {

inline constexpr auto kSefazSemObjecao = u"N";
inline constexpr auto kSefazNaoLocalizada = u"NÃO LOCALIZADA";

// What the panel shows after a step.
struct ExibicaoSefaz {
    enum class Cor { Preta, Vermelha, Azul };
    enum class Icone { Nenhum, Ok, Erro };
    bool rotulo = false;   // the result label visible, with texto in cor
    QString texto;
    Cor cor = Cor::Preta;
    Icone icone = Icone::Nenhum;
    bool pausa = false;    // the label emptied and repainted, then a pause, before the text
    bool operator==(const ExibicaoSefaz&) const = default;
};

// The outside calls a check makes; each raises on failure.
struct ServicosSefaz {
    // The company's settings read and checked: CNPJ digits, XML group and the answers' delimiter.
    struct Parametros {
        QString cnpj, grupo, delimitador;
    };
    std::function<Parametros()> parametros;
    // ConsultaNotasDestinadas with the company's group and CNPJ, limit 50.
    std::function<xml_document_service::NFeStructArray(const QString& inicio, const QString& fim, const QString& filtro)> consulta;
    std::function<QString()> sincroniza;                 // the POST of "Documento=dfe"; its answer whole
    std::function<void(const ExibicaoSefaz&)> exibe;
    std::function<void(const QString&)> caixaErro;       // an error box the user closes
};

class ConsultaSefaz {
public:
    QString erro = QString::fromUtf16(kSefazSemObjecao); // ErroChaveAcessoSefaz
    bool sincronizou = false;                            // SincronizouSefaz

    // VerificaSituacaoSefaz: the key (trimmed) looked up over the emission date to the entry
    // date, or the 15 days before the entry date when either is missing; not found, one
    // synchronisation and a second lookup. A failure of a call leaves the key unverified and
    // raises.
    void Verifica(const QString& chaveDigitada, const QDate& entrada, const QDate& emissao, const ServicosSefaz& s);
    // SincronizaNotasDestinadas: the synchronisation and, after 137 or 138, the lookup again.
    void Sincroniza(const QString& chaveDigitada, const QDate& entrada, const QDate& emissao, const ServicosSefaz& s);

    // The synchronisation's answer read by its codes and the delimiter (first match wins).
    enum class Resposta { MaisDocumentos, Concluida, ConsumoIndevido, Outra };
    static Resposta LeResposta(const QString& resposta, const QString& delimitador);
    // The text of an answer that is none of the codes.
    static QString TextoFalha(const QString& resposta, const QString& delimitador);
    // " chave like '<key>'", the key's quotes doubled.
    static QString Filtro(const QString& chave);
    static bool ChaveValida(const QString& chave); // 44 digits

private:
    ServicosSefaz::Parametros configura(const ServicosSefaz& s);
};

} // namespace tulva::entry_notes::detail
