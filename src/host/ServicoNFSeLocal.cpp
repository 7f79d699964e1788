// The NFS-e side of the document-emission server's stand-in.
#include "host/ServicoNFSeLocal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace tulva::host {

namespace {

// The first field whose name matches, in any case, wins, so later repeats of it are ignored. An
// absent field gives empty text, which the callers here treat like a blank one.
QString Valor(const QList<QPair<QString, QString>>& campos, const QString& nome)
{
    for (const auto& [chave, valor] : campos)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0) return valor;
    return {};
}

QString CampoRps(const ServicoNFSeLocal::Rps& r, const QString& nome)
{
    // Trimmed and lowered, so "NRps " in a Campos list still finds nrps. A name outside the list
    // below gives empty text, not an error, which keeps consulta's columns in their places; cnpj
    // is such a name.
    const QString n = nome.trimmed().toLower();
    if (n == u"handle") return r.handle;
    if (n == u"nprotocolo") return r.protocolo;
    if (n == u"idintegracao") return r.idIntegracao;
    if (n == u"motivo") return r.motivo;
    if (n == u"situacao") return r.situacao;
    if (n == u"envemail") return r.envemail;
    if (n == u"email") return r.email;
    if (n == u"dtcancelamento") return r.dtCancelamento;
    if (n == u"dtautorizacao") return r.dtAutorizacao;
    if (n == u"nrps") return r.numero;
    if (n == u"serie") return r.serie;
    if (n == u"nprotcanc") return r.nprotcanc;
    return {};
}

} // namespace

void ServicoNFSeLocal::defineRps(Rps r)
{
    if (r.handle.isEmpty()) r.handle = novoHandle();
    // An RPS defined again under its handle replaces the old one and goes to the end of the list,
    // which is the order consulta answers in.
    rps_.removeIf([&](const Rps& x) { return x.handle == r.handle; });
    rps_.append(r);
}

// Operation names are matched exactly, field names in any case. The caller must hold its lock,
// since even a cancel or a discard changes rps_.
std::optional<QString> ServicoNFSeLocal::atende(const QString& operacao, const QList<QPair<QString, QString>>& campos,
                                                const QString& cnpjLogin, const QString& delimitador)
{
    if (operacao == u"envia") return envia(Valor(campos, QStringLiteral("arquivo")), cnpjLogin);
    if (operacao == u"consulta") return consulta(campos, delimitador);
    if (operacao == u"resolve") return QStringLiteral("Resolvido");
    if (operacao == u"cancela") {
        const QString id = Valor(campos, QStringLiteral("IDIntegracao")).trimmed();
        // Taken by reference because the kept RPS itself is changed. The first one with both the
        // id and the number is cancelled; series and CNPJ play no part.
        for (Rps& r : rps_)
            if (r.idIntegracao == id && r.numero == Valor(campos, QStringLiteral("NumRPS")).trimmed()) {
                r.situacao = QStringLiteral("CANCELADA");
                // Protocol "NFSE-0001" gives the cancellation protocol "CNFSE-0001".
                r.nprotcanc = QStringLiteral("C") + r.protocolo;
                r.dtCancelamento = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
                // With "|" and handle 701 this gives "OK|701|Cancelamento homologado". Both
                // arguments go in one arg call, so a "%" in the delimiter is not taken for a
                // marker.
                return QStringLiteral("OK%1%2%1Cancelamento homologado").arg(delimitador, r.handle);
            }
        return QStringLiteral("EXCEPTION%1EspdManNFSeNaoEncontrada%1RPS %2 não encontrado").arg(delimitador, id);
    }
    if (operacao == u"descarta") {
        const QString handle = Valor(campos, QStringLiteral("handle")).trimmed();
        // removeIf returns how many it removed, so zero means the handle was unknown.
        if (rps_.removeIf([&](const Rps& x) { return x.handle == handle; }) == 0)
            return QStringLiteral("EXCEPTION%1EspdManNFSeHandleNotFound%1Handle %2 não encontrado").arg(delimitador, handle);
        return QStringLiteral("Descartado");
    }
    return std::nullopt;
}

QString ServicoNFSeLocal::envia(const QString& arquivo, const QString& cnpj)
{
    QStringList linhas;
    std::optional<Rps> aberto;
    for (const QString& linha : arquivo.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QString l = linha.trimmed();
        if (l.compare(u"INCLUIRRPS", Qt::CaseInsensitive) == 0) {
            // An INCLUIRRPS met while another is open drops the open one; an RPS not closed by
            // SALVARRPS is never kept.
            aberto = Rps{};
            continue;
        }
        if (!aberto) continue;
        if (l.compare(u"SALVARRPS", Qt::CaseInsensitive) == 0) {
            Rps r = *aberto;
            aberto.reset();
            r.cnpj = cnpj;
            // Each accepted RPS is appended at once, so this also catches a repeat within the same
            // batch. The same number and series under another CNPJ is a different RPS.
            const bool existe = std::any_of(rps_.begin(), rps_.end(), [&](const Rps& x) {
                return x.numero == r.numero && x.serie == r.serie && x.cnpj == r.cnpj;
            });
            if (existe) {
                linhas << QString::fromUtf8("EXCEPTION|EspdManNFSeJaExiste|O RPS rps(%1) série(%2) já existe no Manager")
                              .arg(r.numero, r.serie);
                continue;
            }
            // Handle and protocol are drawn after the duplicate check, so a refused RPS uses up
            // neither.
            r.handle = novoHandle();
            r.situacao = QStringLiteral("AUTORIZADA");
            r.motivo = QStringLiteral("Autorizada");
            // Padded to four digits: the first is "NFSE-0001".
            r.protocolo = QStringLiteral("NFSE-%1").arg(++protocolos_, 4, 10, QChar(u'0'));
            r.dtAutorizacao = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
            r.envemail = QStringLiteral("Nao");
            // A defined result replaces all five fields, even with empty text; the generated
            // protocol number stays spent.
            if (const auto x = resultados_.find(r.idIntegracao); x != resultados_.end()) {
                r.situacao = x->second.situacao;
                r.motivo = x->second.motivo;
                r.protocolo = x->second.protocolo;
                r.nprotcanc = x->second.nprotcanc;
                r.dtCancelamento = x->second.dtCancelamento;
            }
            rps_.append(r);
            linhas << QStringLiteral("%1|%2|%3").arg(r.handle, r.idIntegracao, r.numero);
            continue;
        }
        const qsizetype igual = l.indexOf(u'=');
        // Skips lines with no "=" or nothing before it. "NumeroRps=12" splits at index 9 into
        // "numerorps" and "12"; a further "=" stays in the value.
        if (igual <= 0) continue;
        const QString nome = l.left(igual).toLower();
        const QString valor = l.mid(igual + 1);
        if (nome == u"numerorps" || nome == u"numerort") aberto->numero = valor;
        if (nome == u"serierps" || nome == u"codigoseriert") aberto->serie = valor;
        if (nome == u"idintegracao") aberto->idIntegracao = valor;
    }
    return linhas.join(QStringLiteral("\r\n"));
}

QString ServicoNFSeLocal::consulta(const QList<QPair<QString, QString>>& campos, const QString& delimitador) const
{
    const QStringList pedidos = Valor(campos, QStringLiteral("Campos")).split(u',');
    const bool umSo = Valor(campos, QStringLiteral("limite")).trimmed() == u"1";
    // "a=1 and b=2", blanks sent as "+" or encoded
    std::map<QString, QString> filtro;
    // The "+" signs become blanks before the split, because " and " is only found with real blanks
    // around it.
    for (const QString& parte : Valor(campos, QStringLiteral("Filtro")).replace(u'+', u' ').split(QStringLiteral(" and "))) {
        const qsizetype igual = parte.indexOf(u'=');
        if (igual > 0) filtro[parte.left(igual).trimmed().toLower()] = parte.mid(igual + 1).trimmed();
    }
    QStringList linhas;
    for (const Rps& r : rps_) {
        // An empty filter chooses nothing, so a consult without conditions finds no record instead
        // of listing them all.
        bool escolhido = !filtro.empty();
        // Every condition must hold. The CNPJ is read directly because CampoRps does not know it.
        for (const auto& [nome, valor] : filtro)
            if ((nome == u"cnpj" ? r.cnpj : CampoRps(r, nome)) != valor) escolhido = false;
        if (!escolhido) continue;
        QStringList valores;
        for (const QString& c : pedidos) valores << CampoRps(r, c);
        linhas << valores.join(delimitador);
        if (umSo) break;
    }
    if (linhas.isEmpty()) return QStringLiteral("Nenhum registro encontrado");
    return linhas.join(QStringLiteral("\r\n"));
}

} // namespace tulva::host
