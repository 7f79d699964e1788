// The SEFAZ check of a typed access key as steps over its result and the synchronised flag.
#include "entry_notes/detail/ConsultaSefazDetalhe.h"

#include "platform/Error.h"

#include <QRegularExpression>

namespace tulva::entry_notes::detail {

namespace {

using Cor = ExibicaoSefaz::Cor;
using Icone = ExibicaoSefaz::Icone;

// Builds a step whose result label is visible. The values are given by position, so they must keep
// the order of the members of ExibicaoSefaz.
ExibicaoSefaz Texto(const QString& texto, Cor cor, Icone icone = Icone::Nenhum, bool pausa = false)
{
    return {true, texto, cor, icone, pausa};
}

} // namespace

// The pattern is compiled once and shared by later calls. 43 or 45 digits, or a single letter
// among them, fail; Verifica trims the key first, so outer spaces do not.
bool ConsultaSefaz::ChaveValida(const QString& chave)
{
    static const QRegularExpression k44(QStringLiteral("^\\d{44}$"));
    return k44.match(chave).hasMatch();
}

// For example, ab'c becomes chave like 'ab''c'. The text is copied first because replace() changes
// the string it is called on.
QString ConsultaSefaz::Filtro(const QString& chave)
{
    return QStringLiteral(" chave like '") + QString(chave).replace(u'\'', QStringLiteral("''")) + u'\'';
}

// Code and delimiter are searched as one piece: with ";" as delimiter, "138;" counts while "138"
// followed by something else does not.
ConsultaSefaz::Resposta ConsultaSefaz::LeResposta(const QString& resposta, const QString& delimitador)
{
    if (resposta.contains(QStringLiteral("138") + delimitador)) return Resposta::MaisDocumentos;
    if (resposta.contains(QStringLiteral("137") + delimitador)) return Resposta::Concluida;
    if (resposta.contains(QStringLiteral("656") + delimitador)) return Resposta::ConsumoIndevido;
    return Resposta::Outra;
}

QString ConsultaSefaz::TextoFalha(const QString& resposta, const QString& delimitador)
{
    if (resposta.contains(u"EXCEPTION")) return QString(resposta).remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
    // With ";" as delimiter, "a;b" is shown on two lines. An empty delimiter is left out because
    // replacing an empty text would put a line break between all the characters.
    return delimitador.isEmpty() ? resposta : QString(resposta).replace(delimitador, QStringLiteral("\n"));
}

// Marks the key as unverified before passing the same exception on, so callers need no handling of
// their own.
ServicosSefaz::Parametros ConsultaSefaz::configura(const ServicosSefaz& s)
{
    try {
        return s.parametros();
    } catch (...) {
        erro = QString::fromUtf16(kSefazNaoLocalizada);
        throw;
    }
}

// Works in a loop with Sincroniza that `sincronizou` bounds: a key not found leads to one
// synchronisation, which sets the flag and comes back here, and a second miss is reported instead
// of synchronising again.
void ConsultaSefaz::Verifica(const QString& chaveDigitada, const QDate& entrada, const QDate& emissao, const ServicosSefaz& s)
{
    const QString chave = chaveDigitada.trimmed();
    if (chave.isEmpty()) return;
    if (!ChaveValida(chave)) {
        erro = QString::fromUtf16(kSefazNaoLocalizada);
        s.exibe(Texto(QStringLiteral("Chave de Acesso deve possuir 44 dígitos"), Cor::Vermelha, Icone::Erro));
        return;
    }
    configura(s);
    const QDate fim = entrada;
    // Entry on the 20th without an emission date searches from the 5th to the 20th. Without a
    // valid entry date both ends are invalid and go out as empty texts.
    const QDate inicio = entrada.isValid() && emissao.isValid() ? emissao : entrada.addDays(-15);
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    xml_document_service::NFeStructArray notas;
    try {
        notas = s.consulta(data(inicio), data(fim), Filtro(chave));
    } catch (...) {
        erro = QString::fromUtf16(kSefazNaoLocalizada);
        throw;
    }
    bool achou = false;
    for (const xml_document_service::NFeStruct& n : notas) {
        if (n.chave.trimmed() != chave) continue;
        // The last note of the key decides.
        achou = true;
        if (n.situacao != u"AUTORIZADA") {
            s.exibe(Texto(QStringLiteral("Nota ") + n.situacao + QStringLiteral(" na SEFAZ!"), Cor::Vermelha, Icone::Erro));
            erro = n.situacao;
            s.caixaErro(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + n.situacao
                        + QStringLiteral(" na SEFAZ! Por favor, verifique!"));
        } else {
            s.exibe({false, {}, Cor::Preta, Icone::Ok, false});
            erro = QString::fromUtf16(kSefazSemObjecao);
        }
    }
    if (achou) return;
    // Notes of other keys verify nothing: the key stays unverified, as when none came.
    if (!sincronizou) return Sincroniza(chave, entrada, emissao, s);
    s.exibe(Texto(QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"), Cor::Vermelha, Icone::Erro));
    s.caixaErro(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                               "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                               "\"Sincronizar com SEFAZ\" e repita a operação! "));
    erro = QString::fromUtf16(kSefazNaoLocalizada);
    // Cleared so that a new attempt at the check may synchronise once more.
    sincronizou = false;
}

void ConsultaSefaz::Sincroniza(const QString& chaveDigitada, const QDate& entrada, const QDate& emissao, const ServicosSefaz& s)
{
    s.exibe({true, {}, Cor::Preta, Icone::Nenhum, false});
    const ServicosSefaz::Parametros p = configura(s);
    // Set before the call, so a failure or an answer without a new lookup leaves the key
    // unverified; only Verifica can change it afterwards.
    erro = QString::fromUtf16(kSefazNaoLocalizada);
    s.exibe(Texto(QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"), Cor::Preta));
    // A call that fails, or whose answer did not arrive whole, raises here: never read as a code.
    const QString resposta = s.sincroniza();
    // Set after the call has returned, so a failed one does not count, and before the switch,
    // because the Verifica called there reads it.
    sincronizou = true;
    switch (LeResposta(resposta, p.delimitador)) {
    case Resposta::MaisDocumentos:
        s.exibe(Texto(QStringLiteral("Existem mais documentos, por favor repita a operação."), Cor::Vermelha, Icone::Nenhum, true));
        return Verifica(chaveDigitada, entrada, emissao, s);
    case Resposta::Concluida:
        s.exibe(Texto(QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), Cor::Azul, Icone::Nenhum, true));
        return Verifica(chaveDigitada, entrada, emissao, s);
    case Resposta::ConsumoIndevido:
        s.exibe(Texto(QStringLiteral("Consumo indevido, tente mais tarde."), Cor::Vermelha, Icone::Nenhum, true));
        return;
    case Resposta::Outra:
        s.exibe(Texto(TextoFalha(resposta, p.delimitador), Cor::Vermelha, Icone::Erro, true));
        return;
    }
}

} // namespace tulva::entry_notes::detail
