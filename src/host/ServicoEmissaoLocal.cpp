// A stand-in for the document-emission server on 127.0.0.1.
#include "host/ServicoEmissaoLocal.h"

#include "host/DocumentosLocais.h"

#include "platform/Error.h"
#include "platform/Numbers.h"
#include "platform/Soap.h"

#include <httplib.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <optional>
#include <thread>

namespace tulva::host {

namespace {

// The paths of the server, by operation: the families that have it and the methods it takes.
struct Operacao {
    // atende puts the path in lower case before comparing it with this name, so an entry written
    // with a capital here would match no call.
    const char* nome;
    QStringList familias;
    // A call by a method the entry does not allow gets the same 404 as an unknown operation: GET
    // of nfe/envia is refused, POST of it is answered.
    bool get, post;
};
// Must stay above kOperacoes, whose initialiser copies it: objects of one source file are
// initialised in the order of their definition.
const QStringList kTodas = {"nfe", "nfce", "cte", "mdfe", "nfse"};
const QList<Operacao> kOperacoes = {
    {"envia", kTodas, false, true},
    {"consulta", kTodas, true, false},
    {"resolve", {"nfe", "cte", "mdfe", "nfce", "nfse"}, false, true},
    {"descarta", kTodas, false, true},
    {"cancela", {"nfe", "nfse", "mdfe", "nfce", "cte"}, false, true},
    {"encerra", {"mdfe"}, false, true},
    {"xml", {"nfe", "cte", "mdfe"}, true, false},
    {"exportaxml", {"nfse"}, false, true},
    {"status", {"nfe", "cte", "mdfe", "nfce"}, true, false},
    {"modo", {"nfe", "cte", "mdfe", "nfce", "nfse"}, true, false},
    {"imprime", kTodas, true, true},
    {"inutiliza", {"nfe", "nfce"}, true, true},
    {"email", kTodas, true, true},
    {"consultaoffline", {"nfce"}, true, true},
    {"conscad", {"nfe"}, true, false},
    {"importa", {"nfe"}, false, true},
};

// Splits first and decodes the pieces afterwards, so an encoded separator stays inside its value:
// "a=1%262&b" gives a with "1&2", then b with a null value. A "+" is left as it is, which is why
// consulta turns it into a blank itself.
QList<QPair<QString, QString>> Decodifica(const QByteArray& texto, char separador = '&')
{
    QList<QPair<QString, QString>> campos;
    for (const QByteArray& parte : texto.split(separador)) {
        if (parte.isEmpty()) continue;
        // The first "=" divides and later ones belong to the value: "Filtro=chave=5026" is the
        // field Filtro with "chave=5026", the form that consulta and atendeSAT take apart again.
        const qsizetype igual = parte.indexOf('=');
        const QByteArray chave = igual < 0 ? parte : parte.left(igual);
        const QByteArray valor = igual < 0 ? QByteArray() : parte.mid(igual + 1);
        campos.append({QString::fromUtf8(QByteArray::fromPercentEncoding(chave)),
                       igual < 0 ? QString() : QString::fromUtf8(QByteArray::fromPercentEncoding(valor))});
    }
    return campos;
}

// Returns the first field of that name, ignoring case; later duplicates are not seen. An empty
// value and a missing field both read as empty text, so a caller that must tell them apart, such
// as modo, passes achou.
QString Valor(const QList<QPair<QString, QString>>& campos, const QString& nome, bool* achou = nullptr)
{
    for (const auto& [chave, valor] : campos)
        if (chave.compare(nome, Qt::CaseInsensitive) == 0) {
            if (achou) *achou = true;
            return valor;
        }
    if (achou) *achou = false;
    return {};
}

// The access key of the authorised NF-e fixture, replaced by each document's own.
const QString kChaveFixture = QStringLiteral("50260312345678000190550010000005011000005017");

QString Agora() { return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")); }

} // namespace

// A missing field and an empty one look alike here.
QString ServicoEmissaoLocal::Chamada::campo(const QString& nome) const { return Valor(campos, nome); }

namespace {

// A fixture of the XML-document service's envelopes (tests/entry_notes/fixtures/itdm/).
QString FixtureItdm(const QString& nome)
{
    // The path is fixed at compile time from TULVA_SOURCE_DIR, so the program needs the source
    // tree present where it was built. The file is read again at each call, which gives the caller
    // a fresh copy whose placeholders it can replace.
    QFile arquivo(QStringLiteral(TULVA_SOURCE_DIR "/tests/entry_notes/fixtures/itdm/") + nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("O envelope %1 do serviço de documentos XML local não pôde ser lido: %2").arg(nome, arquivo.errorString()));
    return QString::fromUtf8(arquivo.readAll());
}

// Escapes the ampersand, the angle brackets and the double quote, but not the apostrophe: fit for
// element text and for attributes in double quotes.
QString EscapaXml(const QString& texto) { return texto.toHtmlEscaped(); }

} // namespace

// What the server's threads and the owner's thread share. The handlers keep a reference to this
// object, so it must outlive the listening thread; the destructor of ServicoEmissaoLocal joins
// that thread before the object goes. The port, the login and the TLS flag are set before the
// thread starts and stay unchanged after it.
struct ServicoEmissaoLocal::Estado {
    std::unique_ptr<httplib::Server> servidorProprio;
    // Bound by dereferencing servidorProprio, so it must be declared after it: members are
    // initialised in the order of their declaration. The object behind it is a plain server or,
    // with a certificate, an SSLServer.
    httplib::Server& servidor;
    bool tls = false;
    explicit Estado(std::unique_ptr<httplib::Server> s, bool comTls) : servidorProprio(std::move(s)), servidor(*servidorProprio), tls(comTls) {}
    std::thread linha;
    int porta = 0;
    Login login;
    // Not recursive. The methods that answer an operation lock it themselves and must not be
    // called with it held, while documento and aplicaResultado take no lock and count on their
    // caller holding it.
    mutable std::mutex mutex;
    // Wakes the answers that are waiting out a replacement's delay when the object is being
    // destroyed.
    std::condition_variable parada;
    bool parando = false;
    QString delimitador;
    QList<Chamada> chamadas;
    // A family without an entry is in the mode "Normal"; the readers test for the entry before
    // using it. The keys are in lower case.
    std::map<QString, QString> modos;           // by family
    std::map<QString, Resposta> substitutos;    // by path
    std::map<std::pair<QString, QString>, QString> cadastros; // registry answers by document and UF
    QList<Documento> documentos;                // in the order they arrived
    // Laid over a document when it arrives in a batch and again at resolve, so a result defined
    // after the sending still reaches the document once the client asks to resolve it.
    std::map<QString, Documento> resultados;    // a key's result in place of the authorisation
    std::map<QString, bool> numeroAutomatico;   // by family
    bool sat = false;                           // answering as the SAT's server beside a PDV
    struct CFe {
        // emissao holds date and time joined by "|", as in "2026-03-05|101500"; atendeSAT cuts it
        // at the bar into the reply's two fields.
        QString chave, numero, stat, protocolo, emissao;
    };
    std::map<QString, CFe> cfes;                // the SAT's CF-e by integration id
    // One counter for the authorisations, cancellations, closings and SAT receipts, added to a
    // different base by kind: if the first event is an NF-e's authorisation it gets
    // 135000000000001, and a manifest right after it 950000000000002.
    qint64 protocolos = 0;
    ServicoNFSeLocal nfse;                      // the NFS-e paths' RPS
    // anunciadas is a queue that sincroniza empties, batch by batch, into espelho; documentosXml
    // answers from espelho alone. A note therefore stays out of the XML-document service's answers
    // until it is synchronised, imported or mirrored directly.
    std::map<QString, QList<NotaDestinada>> anunciadas, espelho; // destined notes by the company's CNPJ
    std::map<QString, std::chrono::steady_clock::time_point> sincronizacoes; // the last by CNPJ
    int loteSincronizacao = 50;
    // Zero or less turns the check on too frequent synchronisations off.
    int intervaloConsumoIndevidoMs = 0;
    std::set<QString> cortados;                 // paths whose answers are cut
    std::mutex mutexCortes;                     // cortados' own: answers are written under mutex too

    // The answer: whole, or, for a cut path, half of it and the connection closed.
    void responde(const Chamada& c, httplib::Response& res, int status, const QByteArray& corpo, const char* tipo)
    {
        res.status = status;
        bool cortar = false;
        {
            std::lock_guard trava(mutexCortes);
            cortar = cortados.count(c.caminho) > 0;
        }
        if (!cortar) return res.set_content(corpo.toStdString(), tipo);
        // Shared with the provider below, which the HTTP library calls after this function has
        // returned, when corpo may be gone. A body of 101 bytes is cut to 50.
        const auto metade = std::make_shared<std::string>(corpo.left(corpo.size() / 2).toStdString());
        res.set_header("Connection", "close");
        // The whole body's size is announced while half of it is sent, so the client sees a body
        // shorter than its declared length rather than a short but complete answer.
        res.set_content_provider(size_t(corpo.size()), tipo, [metade](size_t inicio, size_t, httplib::DataSink& saida) {
            if (inicio == 0) saida.write(metade->data(), metade->size());
            return false; // the connection is closed before the rest
        });
    }

    // nfe/envia of "Documento=dfe": a batch of the company's announced notes into its mirror.
    QString sincroniza(const QString& cnpj)
    {
        // Held to the end, so that two synchronisations of one company cannot take the same notes
        // from the queue.
        std::lock_guard trava(mutex);
        const auto agora = std::chrono::steady_clock::now();
        if (const auto u = sincronizacoes.find(cnpj);
            u != sincronizacoes.end() && intervaloConsumoIndevidoMs > 0 && agora - u->second < std::chrono::milliseconds(intervaloConsumoIndevidoMs))
            return texto(QStringLiteral("dfe_656.txt"));
        // Set after the check above, so a refused call does not push the wait forward: with an
        // interval of 1000 ms and a synchronisation at 0, a call at 400 is refused and one at 1100
        // passes.
        sincronizacoes[cnpj] = agora;
        QList<NotaDestinada>& fila = anunciadas[cnpj];
        QList<NotaDestinada>& espelhadas = espelho[cnpj];
        // With 120 notes announced and batches of 50, three calls move 50, 50 and 20; the first
        // two answer dfe_138.txt because notes remain, the third dfe_137.txt. A queue of exactly
        // 50 is emptied by the first call, which then answers dfe_137.txt at once.
        for (int i = 0; i < loteSincronizacao && !fila.isEmpty(); ++i) {
            const NotaDestinada n = fila.takeFirst();
            // The mirror holds one note per key: a note announced again, for instance with another
            // situation, takes the place of the earlier one and goes to the end.
            espelhadas.removeIf([&](const NotaDestinada& x) { return x.chave == n.chave; });
            espelhadas.append(n);
        }
        return texto(fila.isEmpty() ? QStringLiteral("dfe_137.txt") : QStringLiteral("dfe_138.txt"));
    }

    // The XML-document service: ConsultaNotasDestinadas from the mirror, any other operation a fault.
    QByteArray documentosXml(const Chamada& c)
    {
        // The text is escaped before it enters the envelope, because it may carry the operation
        // name that the client sent.
        const auto falha = [](const QString& texto) {
            QString f = FixtureItdm(QStringLiteral("falha.xml"));
            return f.replace(QStringLiteral("{texto}"), EscapaXml(texto)).toUtf8();
        };
        platform::SoapElement operacao;
        try {
            operacao = platform::SoapParseBody(c.corpo);
        } catch (const std::exception&) {
            return falha(QStringLiteral("Envelope inválido"));
        }
        if (operacao.name != u"ConsultaNotasDestinadas") return falha(QStringLiteral("Operação não disponível: ") + operacao.name);
        const QString cnpj = operacao.childText(QStringLiteral("cnpj"));
        // A date in another format, or a missing one, becomes an invalid QDate, which the test
        // below turns into a fault.
        const QDate inicio = QDate::fromString(operacao.childText(QStringLiteral("datainicial")), QStringLiteral("dd/MM/yyyy"));
        const QDate fim = QDate::fromString(operacao.childText(QStringLiteral("datafinal")), QStringLiteral("dd/MM/yyyy"));
        const auto limite = platform::parseInt(operacao.childText(QStringLiteral("limit")));
        // The single form of filter understood: the word chave, like, and a quoted text in which a
        // quote is written twice, as in "chave like '5026%'". A filter with further conditions
        // does not match and is answered with a fault.
        static const QRegularExpression kFiltro(QStringLiteral("^\\s*chave like '((?:[^']|'')*)'\\s*$"));
        const auto filtro = kFiltro.match(operacao.childText(QStringLiteral("customwhere")));
        if (!inicio.isValid() || !fim.isValid() || !limite || !filtro.hasMatch())
            return falha(QStringLiteral("Parâmetros inválidos"));
        // LIKE's wildcards as a pattern; the doubled quote is one.
        QString padrao;
        for (const QChar ch : filtro.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")))
            padrao += ch == u'%' ? QStringLiteral(".*") : ch == u'_' ? QStringLiteral(".") : QRegularExpression::escape(QString(ch));
        const QRegularExpression chave(QRegularExpression::anchoredPattern(padrao));
        QString itens;
        int quantas = 0;
        {
            std::lock_guard trava(mutex);
            for (const NotaDestinada& n : espelho[cnpj]) {
                const QDate emissao = QDate::fromString(n.dtemissao, QStringLiteral("dd/MM/yyyy"));
                // Both ends of the period are included, and the limit counts the notes chosen, not
                // those looked at. A note whose emission date cannot be read has an invalid date,
                // which sorts before any valid one, so it is left out.
                if (quantas >= *limite || !chave.match(n.chave).hasMatch() || emissao < inicio || emissao > fim) continue;
                QString item = FixtureItdm(QStringLiteral("nfe_struct.xml"));
                // The placeholders of nfe_struct.xml and their values. codnf is cut from the
                // access key, eight digits from offset 35: for
                // 50260312345678000190550010000005011000005017 it is 00000501.
                const std::map<QString, QString> valores = {
                    {QStringLiteral("chave"), n.chave},           {QStringLiteral("situacao"), n.situacao},
                    {QStringLiteral("serie"), n.serie},           {QStringLiteral("dtautorizacao"), n.dtautorizacao},
                    {QStringLiteral("dtemissao"), n.dtemissao},   {QStringLiteral("dtcancelamento"), n.dtcancelamento},
                    {QStringLiteral("docdestinatario"), cnpj},    {QStringLiteral("nomedestinatario"), n.nomedestinatario},
                    {QStringLiteral("cnpj"), n.cnpj},             {QStringLiteral("nnf"), QString::number(n.nnf)},
                    {QStringLiteral("codnf"), n.chave.mid(35, 8)}};
                for (const auto& [campo, valor] : valores) item.replace(u'{' + campo + u'}', EscapaXml(valor));
                itens += item.trimmed();
                ++quantas;
            }
        }
        QString resposta = FixtureItdm(QStringLiteral("consulta_notas_destinadas.xml"));
        // The notes go in last, so a text inside them that looks like the count's placeholder is
        // left as it is.
        return resposta.replace(QStringLiteral("{quantas}"), QString::number(quantas)).replace(QStringLiteral("{itens}"), itens).toUtf8();
    }

    // Fills a reply fixture: "{d}" becomes the delimiter in use, then each "{name}" its value. The
    // delimiter goes first, so a "{d}" inside a value is not touched. Values go in unescaped; a
    // placeholder without a value stays in the text.
    QString texto(const QString& nome, const std::map<QString, QString>& valores = {}) const
    {
        QString t = ServicoEmissaoLocal::Fixture(nome);
        t.replace(QStringLiteral("{d}"), delimitador);
        for (const auto& [chave, valor] : valores) t.replace(u'{' + chave + u'}', valor);
        return t;
    }

    // Called once by each route for each request, before it answers: it turns the request into a
    // Chamada, judges both kinds of login and adds it to the record. Refused and unknown calls are
    // therefore recorded too.
    Chamada registra(const httplib::Request& req)
    {
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        c.caminho = QString::fromStdString(req.path);
        const auto interrogacao = req.target.find('?');
        // Taken from the raw target, still percent-encoded, because Decodifica must split at "&"
        // before it decodes.
        if (interrogacao != std::string::npos) c.consulta = QByteArray::fromStdString(req.target.substr(interrogacao + 1));
        c.corpo = QByteArray::fromStdString(req.body);
        // A POST's fields come from its body alone; what its URL carries after "?" is kept in
        // consulta but not read as fields.
        c.campos = Decodifica(req.method == "POST" ? c.corpo : c.consulta);
        // The HTTP library hands header values already percent-decoded, so a value may hold "&"
        // or ";": the login's parts are found by their names, in the order the client writes them.
        QString cookie = QString::fromStdString(req.get_header_value("Cookie")).trimmed();
        if (cookie.startsWith(u"ManagerAPIWeb=")) cookie = cookie.mid(14);
        if (cookie.endsWith(u';')) cookie.chop(1);
        const QStringList marcas = {QStringLiteral("cnpj="), QStringLiteral("&grupo="), QStringLiteral("&usuario="), QStringLiteral("&senha=")};
        QStringList partes;
        qsizetype de = 0;
        // Each part runs from its own mark to the next one, and the last to the end of the cookie.
        // "cnpj=1&grupo=g&usuario=u&senha=a&b" gives 1, g, u and "a&b", where a split at "&" would
        // have cut the password.
        for (int i = 0; i < marcas.size() && de >= 0; ++i) {
            const qsizetype inicio = cookie.indexOf(marcas[i], de);
            // The first mark must open the cookie, and the others must follow in order. Otherwise
            // de becomes -1, the login counts as not read and the call's cookie fields stay empty.
            if (inicio < 0 || (i == 0 && inicio != 0)) { de = -1; break; }
            const qsizetype fim = i + 1 < marcas.size() ? cookie.indexOf(marcas[i + 1], inicio + marcas[i].size()) : cookie.size();
            if (fim < 0) { de = -1; break; }
            partes << cookie.mid(inicio + marcas[i].size(), fim - inicio - marcas[i].size());
            de = fim;
        }
        const bool lido = de >= 0 && partes.size() == 4;
        if (lido) {
            c.cookieCnpj = partes[0];
            c.cookieGrupo = partes[1];
            c.cookieUsuario = partes[2];
        }
        // The two headers that carry the login are left out of the record. The other names are
        // kept as they came, and importa looks one up through Valor, which ignores case.
        for (const auto& [nome, valor] : req.headers) {
            const QString n = QString::fromStdString(nome);
            if (n.compare(u"Authorization", Qt::CaseInsensitive) != 0 && n.compare(u"Cookie", Qt::CaseInsensitive) != 0)
                c.cabecalhos.append({n, QString::fromStdString(valor)});
        }
        QString senhaBasica;
        const QByteArray autorizacao = QByteArray::fromStdString(req.get_header_value("Authorization"));
        if (autorizacao.startsWith("Basic ")) {
            const QString par = QString::fromUtf8(QByteArray::fromBase64(autorizacao.mid(6).trimmed()));
            // Divided at the first colon, since a password may contain one: "u:a:b" is the user u
            // with the password "a:b".
            const qsizetype doisPontos = par.indexOf(u':');
            if (doisPontos >= 0) {
                c.basicaUsuario = par.left(doisPontos);
                senhaBasica = par.mid(doisPontos + 1);
            }
        }
        std::lock_guard trava(mutex);
        // The test for an empty user keeps a call without basic authentication from being accepted
        // when the configured login is itself empty.
        c.basicaAceita = !c.basicaUsuario.isEmpty() && c.basicaUsuario == this->login.usuario && senhaBasica == this->login.senha;
        c.loginAceito = lido && c.cookieCnpj == this->login.cnpj && c.cookieGrupo == this->login.grupo
                        && c.cookieUsuario == this->login.usuario && partes[3] == this->login.senha;
        // Added after both logins are judged, so the record shows whether the call was accepted.
        // The passwords are compared above and not copied into the Chamada's login fields.
        chamadas.append(c);
        return c;
    }

    // The pointer leads into documentos: use it with the mutex held, and not after the list has
    // been added to or removed from. Null when no document has the key.
    Documento* documento(const QString& chave)
    {
        for (Documento& d : documentos)
            if (d.chave == chave) return &d;
        return nullptr;
    }

    // The batch's documents kept, each authorised; the answer's text.
    QString recebeLote(const QString& arquivo, const QString& familia)
    {
        // Reads the batch line by line as a small state machine: an opening line starts a document
        // in aberto, "name=value" lines fill it, and the closing line stores it. Lines outside a
        // document are skipped, and a document still open at the end of the text is dropped
        // without being counted.
        const QStringList linhas = arquivo.split(QRegularExpression(QStringLiteral("\r?\n")));
        const QString primeira = linhas.value(0).trimmed();
        std::optional<qint64> numero;
        if (primeira.startsWith(u"NumLote=", Qt::CaseInsensitive)) numero = platform::parseInteger(primeira.mid(8));
        // A CT-e batch opens with its enviCTe header (idLote on its second line), or, sent one
        // by one, with "Formato=tx2": batch 0.
        if (familia == u"cte" && primeira == u"incluirenviCTe" && linhas.value(1).trimmed().startsWith(u"idLote="))
            numero = platform::parseInteger(linhas.value(1).trimmed().mid(7));
        if (familia == u"cte" && primeira == u"Formato=tx2") numero = 0;
        // Without a batch number nothing is kept, even if documents follow.
        if (!numero) return texto(QStringLiteral("lote_invalido.txt"));
        // The number written back in plain decimal is the name of the batch from here on; consulta
        // compares the "lote=" of its filter with this text.
        const QString lote = QString::number(*numero);
        // Takes the 44 digits and drops a prefix of letters, so "NFe" or "CTe" before the key
        // makes no difference.
        static const QRegularExpression kChave(QStringLiteral("^[A-Za-z]*(\\d{44})$"));
        std::lock_guard trava(mutex);
        int quantos = 0;
        std::optional<Documento> aberto;
        for (const QString& linha : linhas) {
            const QString l = linha.trimmed();
            if (l == u"INCLUIR" || (familia == u"cte" && l == u"incluirCTe")) {
                aberto = Documento{};
                continue;
            }
            if (!aberto) continue;
            // A CT-e's text ends with its e-mail line.
            if (l == u"SALVAR" || (familia == u"cte" && l.startsWith(u"emaildestinatario="))) {
                ++quantos;
                Documento d = *aberto;
                // Closed before it is stored, so lines between this document's end and the next
                // opening line are ignored rather than added to it.
                aberto.reset();
                // A document sent without a key gets one made of the batch and its position in
                // four digits, filled with zeros on the left to 44: the second document of batch
                // 12 ends in "120002" after 38 zeros. Sending the same batch again makes the same
                // keys, and so replaces the documents.
                if (d.chave.isEmpty()) d.chave = QStringLiteral("%1%2").arg(lote).arg(quantos, 4, 10, QChar(u'0')).rightJustified(44, u'0');
                d.lote = lote;
                d.protocolo = QString::number(135000000000000LL + ++protocolos);
                d.cstat = QStringLiteral("100");
                d.motivo = QStringLiteral("Autorizado o uso da NF-e");
                d.situacao = QStringLiteral("AUTORIZADA");
                d.dtAutorizacao = Agora();
                d.envemail = QStringLiteral("Nao");
                // An authorised NF-e's XML: the fixture's document under this key.
                if (familia == u"nfe") d.xml = Fixture(QStringLiteral("nfe_autorizada.xml")).replace(kChaveFixture, d.chave);
                if (familia == u"cte") {
                    d.xml = CTeAutorizado(d.chave);
                    d.motivo = QStringLiteral("Autorizado o uso do CT-e");
                }
                // A receipt's: the same document as model 65.
                if (familia == u"nfce")
                    d.xml = Fixture(QStringLiteral("nfe_autorizada.xml"))
                                .replace(kChaveFixture, d.chave)
                                .replace(QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"));
                // Must come after the key is settled, since results are looked up by key, and
                // after the values above, which it overwrites.
                aplicaResultado(d);
                // A key sent again replaces its document, which moves to the end of the list and
                // so to the end of consulta's answers.
                documentos.removeIf([&](const Documento& x) { return x.chave == d.chave; });
                documentos.append(d);
                continue;
            }
            const qsizetype igual = l.indexOf(u'=');
            if (igual <= 0) continue;
            const QString nome = l.left(igual).toUpper();
            const QString valor = l.mid(igual + 1);
            // The first field starting with ID whose value is a key wins. Other such fields, a
            // batch id for instance, do not have 44 digits and are passed over.
            if (aberto->chave.isEmpty() && nome.startsWith(u"ID"))
                if (const auto m = kChave.match(valor); m.hasMatch()) aberto->chave = m.captured(1);
            if (nome == u"NNF" || nome.startsWith(u"NNF_") || nome.startsWith(u"NCT_")) aberto->numero = valor;
            if (nome == u"SERIE" || nome.startsWith(u"SERIE_")) aberto->serie = valor;
        }
        return texto(QStringLiteral("envia.txt"), {{QStringLiteral("lote"), lote}, {QStringLiteral("documentos"), QString::number(quantos)}});
    }

    // A batch of manifests ("Formato=tx2", each text from "incluirenviMDFe"): each kept under its
    // key (Id_3 without "MDFe") and number, authorised with the MDF-e fixture or given its test
    // result; one reply line each. In Contingência mode the line is the key, 999 and the word
    // CONTINGÊNCIA, and the manifest stays REGISTRADA until consulted again.
    QString recebeLoteMDFe(const QString& arquivo)
    {
        // A manifest has an opening line but no closing one: it ends where the next begins or
        // where the text does, hence the two calls of fecha below.
        const QStringList linhas = arquivo.split(QRegularExpression(QStringLiteral("\r?\n")));
        static const QRegularExpression kChave(QStringLiteral("^MDFe(\\d{44})$"));
        std::lock_guard trava(mutex);
        // Compared by the start of the word, so its accented ending does not matter. The count
        // comes first because operator[] would add an empty entry for the family.
        const bool contingencia = modos.count(QStringLiteral("mdfe")) && modos[QStringLiteral("mdfe")].startsWith(u"Conting");
        QStringList resposta;
        std::optional<Documento> aberto;
        // Stores the open manifest and adds its reply line; without an open one it does nothing,
        // as on the batch's first opening line.
        const auto fecha = [&] {
            if (!aberto) return;
            Documento d = *aberto;
            aberto.reset();
            // The counter advances in contingency too, although that protocol is cleared again
            // below.
            d.protocolo = QString::number(950000000000000LL + ++protocolos);
            d.cstat = QStringLiteral("100");
            d.motivo = QStringLiteral("Autorizado o uso do MDF-e");
            d.situacao = QStringLiteral("AUTORIZADA");
            d.dtAutorizacao = Agora();
            d.envemail = QStringLiteral("Nao");
            d.xml = MDFeAutorizado(d.chave, d.protocolo);
            if (contingencia) {
                d.protocolo.clear();
                d.cstat = QStringLiteral("999");
                d.motivo = QStringLiteral("MDF-e emitido em contingência");
                d.situacao = QStringLiteral("REGISTRADA");
                d.xml.clear();
            }
            // Comes after the contingency values, so a result defined for the key prevails in the
            // stored document; the contingency reply line keeps its 999 all the same.
            aplicaResultado(d);
            documentos.removeIf([&](const Documento& x) { return x.chave == d.chave; });
            documentos.append(d);
            // With "|" as the delimiter, an authorised manifest of batch 7 answers
            // "7|key|100|Autorizado o uso do MDF-e", its code and message taken after any defined
            // result.
            resposta << (contingencia ? d.chave + delimitador + QStringLiteral("999") + delimitador + QStringLiteral("Recebido em CONTINGÊNCIA")
                                      : d.lote + delimitador + d.chave + delimitador + d.cstat + delimitador + d.motivo);
        };
        QString lote;
        for (const QString& linha : linhas) {
            const QString l = linha.trimmed();
            if (l == u"incluirenviMDFe") {
                fecha();
                aberto = Documento{};
                aberto->lote = lote;
                continue;
            }
            if (!aberto) continue;
            const qsizetype igual = l.indexOf(u'=');
            if (igual <= 0) continue;
            const QString nome = l.left(igual).toLower(), valor = l.mid(igual + 1);
            // Remembered outside the manifest as well: the following manifests start with this
            // batch number and keep it unless they bring their own.
            if (nome == u"idlote") aberto->lote = lote = valor;
            if (nome == u"id_3")
                if (const auto m = kChave.match(valor); m.hasMatch()) aberto->chave = m.captured(1);
            if (nome == u"nmdf_10") aberto->numero = valor;
            if (nome == u"serie_9") aberto->serie = valor;
        }
        fecha();
        return resposta.join(QStringLiteral("\r\n"));
    }

    // The test's result for the document's key, over what the server made of it.
    void aplicaResultado(Documento& d) const
    {
        // Without a result for the key the document is left as it stands. With one, the six fields
        // below are overwritten even where the result leaves them empty; number, series, batch and
        // e-mail data remain those of the document.
        const auto r = resultados.find(d.chave);
        if (r == resultados.end()) return;
        const Documento& x = r->second;
        d.protocolo = x.protocolo;
        d.cstat = x.cstat;
        d.motivo = x.motivo;
        d.situacao = x.situacao;
        d.dtAutorizacao = x.dtAutorizacao;
        d.xml = x.xml;
    }

    QString campoConsulta(const Documento& d, const QString& nome) const
    {
        // Column names are read without regard to case or surrounding blanks, and several names
        // may stand for one value: nnf, numero, nct and nmdf all give the document's number.
        const QString n = nome.trimmed().toLower();
        if (n == u"nprotenvio") return d.protocolo;
        if (n == u"chave") return d.chave;
        if (n == u"cstat") return d.cstat;
        if (n == u"xmotivo" || n == u"motivo") return d.motivo;
        if (n == u"situacao") return d.situacao;
        if (n == u"envemail") return d.envemail;
        if (n == u"email") return d.email;
        if (n == u"dtcancelamento") return d.dtCancelamento;
        if (n == u"dtautorizacao") return d.dtAutorizacao;
        if (n == u"nnf" || n == u"numero" || n == u"nct") return d.numero;
        if (n == u"emailtomador") return d.email;
        if (n == u"serie") return d.serie;
        if (n == u"nprotcanc") return d.nprotcanc;
        if (n == u"nmdf") return d.numero;
        if (n == u"nlote") return d.lote;
        if (n == u"dtencerramento") return d.dtEncerramento;
        if (n == u"nprotenc") return d.nprotenc;
        // The two digits at offset 20 of an access key are the document's model: 55 an NF-e, 57 a
        // CT-e, 58 a manifest, 65 a consumer receipt.
        if (n == u"xml" && d.chave.mid(20, 2) == u"58") return d.xml; // a manifest's authorised XML
        // An NF-e consult line carries no XML (the client fetches it by key from the xml path); a
        // receipt's carries it wrapped in CDATA, as the server sends it.
        if (n == u"xmldestinatario" && !d.xml.isEmpty() && d.chave.mid(20, 2) == u"65")
            return QStringLiteral("<![CDATA[") + QString(d.xml).remove(u'\r').remove(u'\n') + QStringLiteral("]]>"); // one line
        // An unknown column is answered empty and not left out, so the columns after it keep their
        // places.
        return {};
    }

    QString consulta(const Chamada& c)
    {
        // The answer is one line per document, with the values in the order of this list:
        // "chave,cstat" gives the key, the delimiter and the code.
        const QStringList campos = c.campo(QStringLiteral("Campos")).split(u',');
        const QString filtro = c.campo(QStringLiteral("Filtro"));
        // A limit of 1 is the one that is honoured; with any other value the chosen documents are
        // all listed.
        const bool umSo = c.campo(QStringLiteral("limite")).trimmed() == u"1";
        std::lock_guard trava(mutex);
        // A cancelled key's event XML alone, wrapped in CDATA as the server sends it.
        if (campos.size() == 1 && campos.first().trimmed().toLower() == u"xmlcancdestinatario") {
            const QString chave = filtro.startsWith(u"chave=", Qt::CaseInsensitive) ? filtro.mid(6).trimmed() : QString();
            const Documento* d = documento(chave);
            // An unknown key and a key that is not cancelled both give an empty answer, not an
            // error text.
            if (!d || d->situacao != u"CANCELADA") return {};
            return texto(d->chave.mid(20, 2) == u"58" ? QStringLiteral("xmlcancdestinatario_mdfe.txt") : QStringLiteral("xmlcancdestinatario.txt"),
                         {{QStringLiteral("chave"), d->chave}, {QStringLiteral("protocolo"), d->nprotcanc}});
        }
        // A CT-e's cancellation event (procEventoCTe) in CDATA, empty for a key not cancelled.
        if (campos.size() == 1 && campos.first().trimmed().toLower() == u"xmlctecancelamento") {
            const QString chave = filtro.startsWith(u"chave=", Qt::CaseInsensitive) ? filtro.mid(6).trimmed() : QString();
            const Documento* d = documento(chave);
            if (!d || d->situacao != u"CANCELADA") return {};
            return texto(QStringLiteral("cte_xmlctecancelamento.txt"),
                         {{QStringLiteral("chave"), d->chave}, {QStringLiteral("protocolo"), d->nprotcanc}});
        }
        // A filter by batch or key, optionally narrowed by " and situacao=<word>" ("+" for blanks).
        QString condicao = QString(filtro).replace(u'+', u' ');
        QString situacao;
        // "lote=12+and+situacao=AUTORIZADA" becomes the condition "lote=12" and the situation
        // AUTORIZADA; 14 is the length of " and situacao=". The situation is compared ignoring
        // case, the batch and the key exactly.
        const qsizetype e = condicao.indexOf(u" and situacao=", 0, Qt::CaseInsensitive);
        if (e >= 0) {
            situacao = condicao.mid(e + 14).trimmed();
            condicao = condicao.left(e);
        }
        QStringList linhas;
        for (const Documento& d : documentos) {
            // A filter that begins with neither lote= nor chave= chooses nothing, so the answer is
            // empty.
            const bool escolhido = condicao.startsWith(u"lote=", Qt::CaseInsensitive) ? d.lote == condicao.mid(5).trimmed()
                                 : condicao.startsWith(u"chave=", Qt::CaseInsensitive) ? d.chave == condicao.mid(6).trimmed()
                                                                                       : false;
            if (!escolhido || (!situacao.isEmpty() && d.situacao.compare(situacao, Qt::CaseInsensitive) != 0)) continue;
            QStringList valores;
            for (const QString& campo : campos) valores << campoConsulta(d, campo);
            linhas << valores.join(delimitador);
            if (umSo) break;
        }
        return linhas.join(QStringLiteral("\r\n"));
    }

    QString porChave(const Chamada& c, const QString& operacao)
    {
        // Serves resolve, descarta, cancela, encerra and xml, which name one document by its key.
        // The lock is held from the search to the answer, because d points into the shared list.
        const QString chave = c.campo(QStringLiteral("chaveNota")).trimmed();
        std::lock_guard trava(mutex);
        Documento* d = documento(chave);
        const std::map<QString, QString> valores = {{QStringLiteral("chave"), chave}};
        if (!d) return texto(QStringLiteral("documento_nao_encontrado.txt"), valores);
        if (operacao == u"descarta") {
            // This leaves d invalid, so the reply is made from valores, which holds its own copy
            // of the key.
            documentos.removeIf([&](const Documento& x) { return x.chave == chave; });
            return texto(QStringLiteral("descarta.txt"), valores);
        }
        if (operacao == u"cancela") {
            // The situation set here is what consulta tests before it hands out the cancellation
            // event, and nprotcanc is the protocol that event will carry.
            d->situacao = QStringLiteral("CANCELADA");
            d->cstat = QStringLiteral("135");
            d->motivo = QStringLiteral("Evento registrado e vinculado a NF-e");
            d->nprotcanc = QString::number(135000000000000LL + ++protocolos);
            d->dtCancelamento = Agora();
            if (chave.mid(20, 2) == u"58")
                return texto(QStringLiteral("cancela_mdfe.txt"), {{QStringLiteral("protocolo"), d->nprotcanc}});
            // A CT-e's answer: protocol, code, message.
            if (chave.mid(20, 2) == u"57")
                return texto(QStringLiteral("cte_cancela.txt"), {{QStringLiteral("protocolo"), d->nprotcanc}});
            return texto(QStringLiteral("cancela.txt"), valores);
        }
        if (operacao == u"encerra") {
            d->situacao = QStringLiteral("ENCERRADA");
            d->cstat = QStringLiteral("135");
            d->motivo = QStringLiteral("Evento registrado e vinculado a MDF-e");
            d->nprotenc = QString::number(135000000000000LL + ++protocolos);
            d->dtEncerramento = Agora();
            return texto(QStringLiteral("encerra_mdfe.txt"), {{QStringLiteral("chave"), chave}, {QStringLiteral("protocolo"), d->nprotenc}});
        }
        // A document without XML, such as a manifest received in contingency, is answered like one
        // that does not exist.
        if (operacao == u"xml") return d->xml.isEmpty() ? texto(QStringLiteral("documento_nao_encontrado.txt"), valores) : d->xml;
        // What is left is resolve: the document takes the result defined for its key, if there is
        // one. This is how a manifest left REGISTRADA can become authorised later.
        aplicaResultado(*d);
        return texto(QStringLiteral("resolve.txt"), valores);
    }

    // nfe/xml: the document the stand-in holds under the key, else the supplier document of the
    // entry notes' fixtures whose access key it is, else the manager's not-found exception (a key
    // that is not 44 digits: the invalid-key exception).
    QString xmlNFe(const Chamada& c)
    {
        const QString chave = c.campo(QStringLiteral("chaveNota")).trimmed();
        {
            // Held for the look into the list alone, so the file search below does not keep other
            // calls waiting.
            std::lock_guard trava(mutex);
            if (const Documento* d = documento(chave); d && !d->xml.isEmpty()) return d->xml;
        }
        const QDir pasta(QStringLiteral(TULVA_SOURCE_DIR "/tests/entry_notes/fixtures/xml"));
        if (chave.size() == 44)
            for (const QString& nome : pasta.entryList({QStringLiteral("nfe*.xml")}, QDir::Files, QDir::Name)) {
                QFile f(pasta.filePath(nome));
                if (!f.open(QIODevice::ReadOnly)) continue;
                const QByteArray texto = f.readAll();
                // Looks for the key as the value of an Id attribute, so a file that merely
                // mentions the key elsewhere is not taken. The files are tried in order of name,
                // and the first that matches is returned whole.
                if (texto.contains(("Id=\"NFe" + chave + "\"").toUtf8())) return QString::fromUtf8(texto);
            }
        // A key that cannot be one is another exception than not found: its text follows the name.
        static const QRegularExpression kChave(QStringLiteral("^[0-9]{44}$"));
        return texto(kChave.match(chave).hasMatch() ? QStringLiteral("nfe_xml_nao_encontrada.txt") : QStringLiteral("nfe_xml_chave_invalida.txt"),
                     {{QStringLiteral("chave"), chave}});
    }

    QString modo(const Chamada& c, const QString& familia)
    {
        // The questions are told by the presence of a field, whatever its value, and tried in
        // order: the certificate's expiry, the configuration, then the mode.
        bool vencimento = false;
        Valor(c.campos, QStringLiteral("GETVENCIMENTOCERTIFICADO"), &vencimento);
        if (vencimento) return texto(QStringLiteral("vencimento_certificado.txt"));
        bool configuracao = false;
        Valor(c.campos, QStringLiteral("GetConfig"), &configuracao);
        if (configuracao) {
            std::lock_guard trava(mutex);
            // A family nobody has configured answers ModoOperacao=Normal and NumeroAutomatico=0.
            return QStringLiteral("ModoOperacao=%1\r\nNumeroAutomatico=%2\r\n")
                .arg(modos.count(familia) ? modos[familia] : QStringLiteral("Normal"))
                .arg(numeroAutomatico.count(familia) && numeroAutomatico[familia] ? 1 : 0);
        }
        bool muda = false;
        const QString novo = Valor(c.campos, QStringLiteral("Modo"), &muda).trimmed();
        std::lock_guard trava(mutex);
        // A missing or blank Modo makes the call a plain question. The answer below is made after
        // the change, so it reports the new mode.
        if (muda && !novo.isEmpty()) modos[familia] = novo;
        return texto(QStringLiteral("modo.txt"), {{QStringLiteral("modo"), modos.count(familia) ? modos[familia] : QStringLiteral("Normal")}});
    }

    // A document loaded by hand (the form field "arquivo"): its key (the Id of infNFe or infCte),
    // number, series, emission date and issuer read from the text, the note mirrored for the
    // company of the call's cnpj header; a text without a key is refused.
    QString importa(const Chamada& c)
    {
        const QString xml = c.campo(QStringLiteral("arquivo"));
        // Returns the first element of that name written without attributes or a prefix, or empty
        // text if there is none. The order of the document therefore decides which CNPJ and xName
        // are read.
        const auto tag = [&xml](const char* nome) {
            const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(nome)));
            return re.match(xml).captured(1);
        };
        const QString chave = QRegularExpression(QStringLiteral("Id=\"(?:NFe|CTe)(\\d{44})\"")).match(xml).captured(1);
        if (chave.isEmpty()) return texto(QStringLiteral("importa_recusado.txt"));
        NotaDestinada n;
        n.chave = chave;
        n.situacao = QStringLiteral("AUTORIZADA");
        n.serie = tag("serie");
        // A CT-e has no nNF, so its nCT is read instead; text that is not a number gives 0.
        n.nnf = tag("nNF").isEmpty() ? tag("nCT").toInt() : tag("nNF").toInt();
        // "2026-03-05T10:00:00-03:00" is cut to its first ten characters and kept as "05/03/2026",
        // the format documentosXml reads back. A date that cannot be read becomes empty text, and
        // the note then falls outside any period asked for.
        n.dtemissao = QDate::fromString(tag("dhEmi").left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        n.cnpj = tag("CNPJ");
        n.nomedestinatario = tag("xNome");
        std::lock_guard trava(mutex);
        QList<NotaDestinada>& espelhadas = espelho[Valor(c.cabecalhos, QStringLiteral("cnpj"))];
        espelhadas.removeIf([&](const NotaDestinada& x) { return x.chave == chave; });
        espelhadas.append(n);
        return texto(QStringLiteral("importa.txt"), {{QStringLiteral("chave"), chave}});
    }

    QString cadastro(const Chamada& c)
    {
        const QString documento = c.campo(QStringLiteral("CNPJConsCad"));
        const QString uf = c.campo(QStringLiteral("UF"));
        std::lock_guard trava(mutex);
        // The document and the UF must equal the defined ones character by character. The defined
        // answer is returned as it is, without filling placeholders.
        if (const auto r = cadastros.find({documento, uf}); r != cadastros.end()) return r->second;
        return texto(QStringLiteral("conscad_111.xml"),
                     {{QStringLiteral("cnpj"), documento}, {QStringLiteral("uf"), uf}, {QStringLiteral("csit"), QStringLiteral("1")}});
    }

    // The SAT's server: the CF-e text and the cancelled key come as the URL-encoded content, the
    // consult names the integration id in its filter; replies are the sat_*.txt fixtures.
    QString atendeSAT(const Chamada& c, const QString& operacao)
    {
        // The body is decoded as one text and not through the fields, because the CF-e is itself
        // made of name=value lines.
        const QString conteudo = QString::fromUtf8(QByteArray::fromPercentEncoding(c.corpo));
        std::lock_guard trava(mutex);
        if (operacao == u"envia") {
            static const QRegularExpression kId(QStringLiteral("(?:^|\\n)IdIntegracao=([^\\r\\n]*)"));
            const QString id = kId.match(conteudo).captured(1).trimmed();
            // A text without an integration id at the start of a line, or without its SALVAR, is
            // refused before an entry is created.
            if (id.isEmpty() || !conteudo.contains(u"SALVAR")) return texto(QStringLiteral("sat_excecao.txt"));
            CFe& cfe = cfes[id];
            // A CF-e sent again under the same id keeps its key and number and gets a new protocol
            // and time. The entry already exists at this point, so size() counts it and the first
            // CF-e is number 1.
            if (cfe.chave.isEmpty()) {
                cfe.numero = QString::number(cfes.size());
                // For the id 15 the key is "CFe352612", 36 zeros and "15": 44 digits after the
                // letters. Padding does not shorten, so an id longer than 38 characters makes a
                // longer key.
                cfe.chave = QStringLiteral("CFe352612") + id.rightJustified(38, u'0');
            }
            cfe.stat = QStringLiteral("06000");
            cfe.protocolo = QString::number(900000 + ++protocolos);
            cfe.emissao = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd|HHmmss"));
            return texto(QStringLiteral("sat_envia.txt"), {{QStringLiteral("protocolo"), cfe.protocolo}, {QStringLiteral("chave"), cfe.chave}});
        }
        if (operacao == u"consultaoffline") {
            const QString filtro = Valor(c.campos, QStringLiteral("filtro"));
            const auto achado = cfes.find(filtro.section(u'=', 1).trimmed());
            if (!filtro.startsWith(u"idintegracao=", Qt::CaseInsensitive) || achado == cfes.end())
                return texto(QStringLiteral("sat_nao_encontrado.txt"));
            const CFe& cfe = achado->second;
            return texto(QStringLiteral("sat_consulta.txt"),
                         {{QStringLiteral("chave"), cfe.chave}, {QStringLiteral("protocolo"), cfe.protocolo},
                          {QStringLiteral("stat"), cfe.stat}, {QStringLiteral("data"), cfe.emissao.section(u'|', 0, 0)},
                          {QStringLiteral("hora"), cfe.emissao.section(u'|', 1)}, {QStringLiteral("numero"), cfe.numero}});
        }
        // What is left is the cancellation, which names the CF-e by its key while cfes is ordered
        // by integration id, hence the search through the whole map.
        const QString chave = conteudo.startsWith(u"chavenota=", Qt::CaseInsensitive) ? conteudo.mid(10).trimmed() : QString();
        for (auto& [id, cfe] : cfes)
            if (cfe.chave == chave && !chave.isEmpty()) {
                // Later consults of this id show the new status. The cancellation's protocol goes
                // into the reply but does not replace the one kept from the sending.
                cfe.stat = QStringLiteral("07000");
                return texto(QStringLiteral("sat_cancela.txt"), {{QStringLiteral("protocolo"), QString::number(900000 + ++protocolos)}});
            }
        return texto(QStringLiteral("sat_excecao.txt"));
    }

    void atende(const httplib::Request& req, httplib::Response& res)
    {
        const Chamada c = registra(req);
        std::optional<Resposta> substituto;
        {
            // A unique_lock because the wait must release the mutex: during the delay other calls
            // go on, and the destructor can set parando. The replacement is copied first, so
            // removing it meanwhile does not affect this answer.
            std::unique_lock trava(mutex);
            if (const auto s = substitutos.find(c.caminho); s != substitutos.end()) substituto = s->second;
            if (substituto && substituto->atrasoMs > 0)
                parada.wait_for(trava, std::chrono::milliseconds(substituto->atrasoMs), [this] { return parando; });
        }
        const auto responde = [&](int status, const QByteArray& corpo) { this->responde(c, res, status, corpo, "text/plain; charset=utf-8"); };
        // Comes before the checks of operation and login, so a replacement answers even a call
        // that would otherwise get 404 or a refusal. The call has already been recorded.
        if (substituto) return responde(substituto->status, substituto->corpo);

        const QString familia = QString::fromStdString(req.matches[1]).toLower();
        const QString operacao = QString::fromStdString(req.matches[2]).toLower();
        // Family, operation and method must all fit the table; encerra, for instance, exists for
        // mdfe alone.
        const auto op = std::find_if(kOperacoes.begin(), kOperacoes.end(), [&](const Operacao& o) {
            return operacao == QLatin1String(o.nome) && o.familias.contains(familia) && (req.method == "GET" ? o.get : o.post);
        });
        if (op == kOperacoes.end()) return responde(404, "Not Found");
        // conscad reads its login from the basic authentication; xml and imprime accept either
        // login, as each of their callers sends it (the console its cookie, the document
        // manager's client of the entry notes the basic authentication); the others the cookie.
        const bool qualquerLogin = operacao == u"xml" || operacao == u"imprime";
        // importa needs the basic authentication, as conscad does. A refused login is answered
        // with status 200 and the refusal as text, so the client has to read the body to notice
        // it.
        if (!(operacao == u"conscad" || operacao == u"importa" ? c.basicaAceita : (c.loginAceito || (qualquerLogin && c.basicaAceita))))
            return responde(200, texto(QStringLiteral("acesso_negado.txt")).toUtf8());

        if (sat && familia == u"nfce" && (operacao == u"envia" || operacao == u"consultaoffline" || operacao == u"cancela"))
            return responde(200, atendeSAT(c, operacao).toUtf8());
        QString resposta;
        if (familia == u"nfse") {
            // The NFS-e service is called under this lock and may decline an operation by
            // returning nothing; the call then goes on to the branches below. The lock ends with
            // the block, which matters because those branches lock the mutex themselves.
            std::lock_guard trava(mutex);
            if (const auto r = nfse.atende(operacao, c.campos, c.cookieCnpj, delimitador)) return responde(200, r->toUtf8());
        }
        // The same path serves two purposes: this exact text asks for a synchronisation for the
        // CNPJ of the login, and any other is taken as a batch to receive.
        if (operacao == u"envia" && familia == u"nfe" && c.campo(QStringLiteral("arquivo")).trimmed() == u"Documento=dfe")
            resposta = sincroniza(c.cookieCnpj);
        else if (operacao == u"envia")
            resposta = familia == u"mdfe" ? recebeLoteMDFe(c.campo(QStringLiteral("arquivo")))
                                          : recebeLote(c.campo(QStringLiteral("arquivo")), familia);
        else if (operacao == u"consulta") resposta = consulta(c);
        else if (operacao == u"resolve" || operacao == u"descarta" || operacao == u"cancela" || operacao == u"xml"
                 || operacao == u"encerra")
            resposta = familia == u"nfe" && operacao == u"xml" ? xmlNFe(c)
                                                               : porChave(c, operacao); // chaveNota, or ChaveNota: field names are read ignoring case
        else if (operacao == u"status") {
            std::lock_guard trava(mutex);
            resposta = texto(QStringLiteral("status.txt"), {{QStringLiteral("modo"), modos.count(familia) ? modos[familia] : QStringLiteral("Normal")}});
        } else if (operacao == u"modo") resposta = modo(c, familia);
        else if (operacao == u"conscad") resposta = cadastro(c);
        else if (operacao == u"importa") resposta = importa(c);
        else if (operacao == u"exportaxml")
            // The address of the range's XML on the stand-in itself, under its first number.
            resposta = QStringLiteral("http://127.0.0.1:%1/xml/%2.xml")
                           .arg(porta)
                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(c.campo(QStringLiteral("NInicial")))));
        else if (operacao == u"imprime" && Valor(c.campos, QStringLiteral("url")) == u"1")
            // A PDF address on the stand-in itself, under the key (NFS-e: the RPS number when
            // the note has no key).
            resposta = QStringLiteral("http://127.0.0.1:%1/pdf/%2.pdf")
                           .arg(porta)
                           .arg(QString::fromLatin1(QUrl::toPercentEncoding(
                               !c.campo(QStringLiteral("ChaveNota")).isEmpty() ? c.campo(QStringLiteral("ChaveNota"))
                                                                                : c.campo(QStringLiteral("NumRPS")))));
        else resposta = texto(QStringLiteral("operacao.txt"), {{QStringLiteral("operacao"), operacao}});
        // Operations without a branch of their own, such as inutiliza and email, arrive here with
        // the general acknowledgement from operacao.txt.
        responde(200, resposta.toUtf8());
    }
};

ServicoEmissaoLocal::ServicoEmissaoLocal(Login login, QString delimitador)
    : estado_(std::make_unique<Estado>(std::make_unique<httplib::Server>(), false))
{
    inicia(std::move(login), std::move(delimitador));
}

ServicoEmissaoLocal::ServicoEmissaoLocal(Login login, QString delimitador, const QString& certificado, const QString& chave)
    : estado_(std::make_unique<Estado>(
          std::make_unique<httplib::SSLServer>(QFile::encodeName(certificado).constData(), QFile::encodeName(chave).constData()), true))
{
    // Checked before inicia starts the thread: when a constructor throws, the class's destructor
    // does not run, and destroying an Estado with a running thread would end the program.
    if (!estado_->servidor.is_valid())
        throw platform::Error(QStringLiteral("O servidor de documentos local não conseguiu ler seu certificado %1.").arg(certificado));
    inicia(std::move(login), std::move(delimitador));
}

void ServicoEmissaoLocal::inicia(Login login, QString delimitador)
{
    // The handlers below capture this reference. It stays good because Estado lives on the heap
    // and is released after the thread has ended.
    Estado& e = *estado_;
    e.login = std::move(login);
    e.delimitador = std::move(delimitador);
    // The two groups are the family and the operation that atende reads from matches, so any route
    // leading to atende must have both, in this order.
    const char* caminho = R"(/ManagerAPIWeb/([A-Za-z]+)/([A-Za-z]+))";
    // A CT-e batch outgrows the HTTP library's limit on a form body read whole: its body is read
    // through a content reader, which has no such limit, then answered as any other call.
    e.servidor.Post(R"(/ManagerAPIWeb/(cte)/(envia))",
                    [&e](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leitor) {
                        // The request is const and its body has not been read yet, so a copy
                        // receives it. The copy also carries the route's groups, which atende
                        // needs.
                        httplib::Request completo = req;
                        leitor([&](const char* dados, size_t tamanho) {
                            completo.body.append(dados, tamanho);
                            // True asks for the next piece; false would stop the reading and leave
                            // the batch incomplete.
                            return true;
                        });
                        e.atende(completo, res);
                    });
    e.servidor.Get(caminho, [&e](const httplib::Request& req, httplib::Response& res) { e.atende(req, res); });
    e.servidor.Post(caminho, [&e](const httplib::Request& req, httplib::Response& res) { e.atende(req, res); });
    // A manifests' batch passes the HTTP library's limit on form bodies (8 KB): its body is read
    // through a content reader, which has none.
    e.servidor.Post(R"(/ManagerAPIWeb/(mdfe)/(envia))",
                    [&e](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& leitor) {
                        httplib::Request completo = req;
                        leitor([&completo](const char* dados, size_t tamanho) {
                            completo.body.append(dados, tamanho);
                            return true;
                        });
                        e.atende(completo, res);
                    });
    // The PDFs the imprime addresses name (a test may replace one's answer by its path).
    e.servidor.Get(R"(/pdf/([^/]+)\.pdf)", [&e](const httplib::Request& req, httplib::Response& res) {
        const Chamada c = e.registra(req);
        {
            std::lock_guard trava(e.mutex);
            // A replacement here supplies status and body; its delay is not applied. No login is
            // asked for, as the address is meant to be opened as it is.
            if (const auto s = e.substitutos.find(c.caminho); s != e.substitutos.end()) {
                res.status = s->second.status;
                res.set_content(s->second.corpo.toStdString(), "application/pdf");
                return;
            }
        }
        res.status = 200;
        const QByteArray pdf = PdfDocumento(QStringLiteral("DANFE ") + QString::fromStdString(req.matches[1]));
        res.set_content(pdf.toStdString(), "application/pdf");
    });
    // The NFS-e XMLs the exportaxml addresses name: a small document of the number and the city
    // the export asked for, in UTF-8.
    e.servidor.Get(R"(/xml/([^/]+)\.xml)", [&e](const httplib::Request& req, httplib::Response& res) {
        e.registra(req);
        QString cidade;
        {
            std::lock_guard trava(e.mutex);
            // Searched from the newest call backwards, so the city is that of the latest export.
            // With no export on record, for instance after limpaChamadas, the city is empty.
            for (auto i = e.chamadas.crbegin(); i != e.chamadas.crend(); ++i)
                if (i->caminho == u"/ManagerAPIWeb/nfse/exportaxml") {
                    cidade = i->campo(QStringLiteral("NomeCidade"));
                    break;
                }
        }
        res.status = 200;
        // Both values go in through one call of arg, so a "%2" inside the number is not taken for
        // the second placeholder.
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFSe><Numero>%1</Numero><Cidade>%2</Cidade></NFSe>")
                                .arg(QString::fromStdString(req.matches[1]).toHtmlEscaped(), cidade.toHtmlEscaped());
        res.set_content(xml.toUtf8().toStdString(), "application/xml");
    });
    // The print manager (no family in its path): the print acknowledged.
    e.servidor.Post("/ManagerAPIWeb/printmanager", [&e](const httplib::Request& req, httplib::Response& res) {
        // Accepts the cookie login alone; the basic authentication is not looked at.
        const Chamada c = e.registra(req);
        res.status = 200;
        res.set_content((c.loginAceito ? e.texto(QStringLiteral("operacao.txt"), {{QStringLiteral("operacao"), QStringLiteral("printmanager")}})
                                       : e.texto(QStringLiteral("acesso_negado.txt")))
                            .toStdString(),
                        "text/plain; charset=utf-8");
    });
    // The XML-document service and its WSDL.
    e.servidor.Post(R"(/XmlDbWS.dll/soap/ITDM)", [&e](const httplib::Request& req, httplib::Response& res) {
        const Chamada c = e.registra(req);
        const QByteArray corpo = e.documentosXml(c);
        // A fault is recognised by this literal tag in the body and sent with status 500, as SOAP
        // over HTTP expects. If falha.xml writes the tag in another way, its faults go out as 200.
        e.responde(c, res, corpo.contains("<SOAP-ENV:Fault>") ? 500 : 200, corpo, "text/xml; charset=utf-8");
    });
    e.servidor.Get(R"(/XmlDbWS.dll/wsdl/ITDM)", [&e](const httplib::Request& req, httplib::Response& res) {
        const Chamada c = e.registra(req);
        QString wsdl = FixtureItdm(QStringLiteral("itdm.wsdl"));
        // Filled in at each call, because the port is not known yet when this handler is
        // registered. The scheme must be the one in use, or a client that follows the WSDL could
        // not connect.
        wsdl.replace(QStringLiteral("{endereco}"), QStringLiteral("%1://127.0.0.1:%2/XmlDbWS.dll/soap/ITDM").arg(e.tls ? "https" : "http").arg(e.porta));
        e.responde(c, res, 200, wsdl.toUtf8(), "text/xml; charset=utf-8");
    });
    // Any other path: recorded and answered 404.
    const auto desconhecido = [&e](const httplib::Request& req, httplib::Response& res) {
        e.registra(req);
        res.status = 404;
        res.set_content("Not Found", "text/plain");
    };
    // Registered last on purpose: the library takes the first pattern that matches in order of
    // registration, and this one matches any path.
    e.servidor.Get(".*", desconhecido);
    e.servidor.Post(".*", desconhecido);
    // The system picks a free port, so several of these servers can run side by side.
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O servidor de documentos local não conseguiu uma porta em 127.0.0.1."));
    // listen_after_bind blocks until stop, hence the thread. The wait after it lets the
    // constructor return once the server is running, so that url can be called at once and a stop
    // right afterwards finds a server to stop.
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServicoEmissaoLocal::~ServicoEmissaoLocal()
{
    {
        // Set under the mutex so that a delayed answer cannot test parando, miss the change and
        // then fall asleep after the notification.
        std::lock_guard trava(estado_->mutex);
        estado_->parando = true;
    }
    // Must come before the stop and the join: the listening thread ends after its running handlers
    // do, so a delayed answer would otherwise hold up the destructor for its whole delay.
    estado_->parada.notify_all();
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString ServicoEmissaoLocal::url() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(estado_->tls ? QStringLiteral("https") : QStringLiteral("http")).arg(estado_->porta);
}
int ServicoEmissaoLocal::porta() const { return estado_->porta; }

QList<ServicoEmissaoLocal::Chamada> ServicoEmissaoLocal::chamadas() const
{
    // The list is copied under the lock, so the caller's copy does not change as more calls
    // arrive.
    std::lock_guard trava(estado_->mutex);
    return estado_->chamadas;
}

void ServicoEmissaoLocal::limpaChamadas()
{
    std::lock_guard trava(estado_->mutex);
    estado_->chamadas.clear();
}

void ServicoEmissaoLocal::setDelimitador(const QString& delimitador)
{
    std::lock_guard trava(estado_->mutex);
    estado_->delimitador = delimitador;
}

void ServicoEmissaoLocal::setModo(const QString& familia, const QString& modo)
{
    std::lock_guard trava(estado_->mutex);
    // In lower case because atende looks the family up that way; "NFe" and "nfe" set the same
    // entry. A client's own Modo call writes the same entry, and the later of the two holds.
    estado_->modos[familia.toLower()] = modo;
}

void ServicoEmissaoLocal::substitui(const QString& caminho, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    // The path is compared exactly, capitals included and without the query. A second replacement
    // for a path takes the place of the first.
    estado_->substitutos[caminho] = resposta;
}

void ServicoEmissaoLocal::restaura(const QString& caminho)
{
    std::lock_guard trava(estado_->mutex);
    estado_->substitutos.erase(caminho);
}

QList<ServicoEmissaoLocal::Documento> ServicoEmissaoLocal::documentos() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->documentos;
}

void ServicoEmissaoLocal::defineDocumento(const Documento& documento)
{
    std::lock_guard trava(estado_->mutex);
    // Puts the document in as it is given, without applying a defined result; one already held
    // under the key is dropped.
    estado_->documentos.removeIf([&](const Documento& x) { return x.chave == documento.chave; });
    estado_->documentos.append(documento);
}

void ServicoEmissaoLocal::defineResultado(const QString& chave, const Documento& resultado)
{
    std::lock_guard trava(estado_->mutex);
    // A document already held does not change now; it takes the result when it is sent again or
    // resolved.
    estado_->resultados[chave] = resultado;
}

void ServicoEmissaoLocal::setNumeroAutomatico(const QString& familia, bool ativo)
{
    std::lock_guard trava(estado_->mutex);
    estado_->numeroAutomatico[familia.toLower()] = ativo;
}

void ServicoEmissaoLocal::defineCadastro(const QString& documento, const QString& uf, const QString& resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->cadastros[{documento, uf}] = resposta;
}

void ServicoEmissaoLocal::setSAT(bool sat)
{
    std::lock_guard trava(estado_->mutex);
    // Changes three operations of nfce: envia, consultaoffline and cancela. The rest of the family
    // and the other families answer as before.
    estado_->sat = sat;
}

ServicoNFSeLocal& ServicoEmissaoLocal::nfse() { return estado_->nfse; }

void ServicoEmissaoLocal::anunciaNotaDestinada(const QString& cnpjEmpresa, const NotaDestinada& nota)
{
    std::lock_guard trava(estado_->mutex);
    // Joins the end of the queue without a check for duplicates, which sincroniza removes later.
    // The CNPJ must be written as the login's cookie writes it, since that text is the key
    // sincroniza uses.
    estado_->anunciadas[cnpjEmpresa].append(nota);
}

void ServicoEmissaoLocal::espelhaNotaDestinada(const QString& cnpjEmpresa, const NotaDestinada& nota)
{
    std::lock_guard trava(estado_->mutex);
    // Goes straight into the mirror, so the XML-document service lists the note without a
    // synchronisation.
    QList<NotaDestinada>& espelhadas = estado_->espelho[cnpjEmpresa];
    espelhadas.removeIf([&](const NotaDestinada& x) { return x.chave == nota.chave; });
    espelhadas.append(nota);
}

QList<ServicoEmissaoLocal::NotaDestinada> ServicoEmissaoLocal::notasEspelhadas(const QString& cnpjEmpresa) const
{
    std::lock_guard trava(estado_->mutex);
    // find rather than operator[], so asking about an unknown company does not create an entry for
    // it.
    const auto i = estado_->espelho.find(cnpjEmpresa);
    return i == estado_->espelho.end() ? QList<NotaDestinada>() : i->second;
}

QList<ServicoEmissaoLocal::NotaDestinada> ServicoEmissaoLocal::notasAnunciadas(const QString& cnpjEmpresa) const
{
    std::lock_guard trava(estado_->mutex);
    const auto i = estado_->anunciadas.find(cnpjEmpresa);
    return i == estado_->anunciadas.end() ? QList<NotaDestinada>() : i->second;
}

void ServicoEmissaoLocal::setLoteSincronizacao(int notas)
{
    std::lock_guard trava(estado_->mutex);
    // Zero or a negative number restores the default of 50; taken as it is, it would move no notes
    // and leave the queue standing for good.
    estado_->loteSincronizacao = notas > 0 ? notas : 50;
}

void ServicoEmissaoLocal::setIntervaloConsumoIndevidoMs(int ms)
{
    std::lock_guard trava(estado_->mutex);
    estado_->intervaloConsumoIndevidoMs = ms;
}

void ServicoEmissaoLocal::cortaResposta(const QString& caminho, bool cortar)
{
    // Takes mutexCortes and not the general mutex, in step with Estado::responde. Paths that do
    // not answer through that method, such as the PDFs and the print manager, are not cut.
    std::lock_guard trava(estado_->mutexCortes);
    if (cortar) estado_->cortados.insert(caminho);
    else estado_->cortados.erase(caminho);
}

QString ServicoEmissaoLocal::Fixture(const QString& nome)
{
    // Read from the source tree at each call, so every caller gets its own text to fill in. A
    // missing fixture throws and does not pass for an empty answer.
    QFile arquivo(QStringLiteral(TULVA_SOURCE_DIR "/tests/fiscal_docs/fixtures/edoc/") + nome);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw platform::Error(QStringLiteral("A resposta %1 do servidor de documentos local não pôde ser lida: %2").arg(nome, arquivo.errorString()));
    return QString::fromUtf8(arquivo.readAll());
}

} // namespace tulva::host
