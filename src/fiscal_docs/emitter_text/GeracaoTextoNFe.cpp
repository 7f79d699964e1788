// The outside emitter's NF-e generation run: the requested notes, the kind's queries read once a
// batch, the records, the log rows, the file and the list of notes left without text.
#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"
#include "fiscal_docs/emitter_text/TiposNota.h"

#include "frame/ClausulaIn.h"
#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Settings.h"

#include <QDir>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <array>
#include <memory>
#include <vector>

namespace tulva::fiscal_docs::emitter_text {

namespace {

const QChar kCR = QChar(13);

// Notes whose items, referenced notes, titles and observations are read in one go.
constexpr int kLoteNotas = 200;

// Rethrows a caught error with the text of the step that failed in front of its cause, separated
// by a carriage return. It never returns, so a catch block that calls it must do its own clean-up
// first.
[[noreturn]] void Falha(const QString& texto, const std::exception& e)
{
    throw platform::Error(texto + kCR + platform::MensagemDe(e));
}

// Keys from the different queries all pass through here, so the hashes compare 64-bit integers
// whatever type each column arrived as. A value that cannot be converted becomes 0.
qint64 Chave(const QVariant& v) { return v.toLongLong(); }

// The rows of one of a batch's queries by note key, each note's rows in the query's order.
QHash<qint64, QList<Linha>> PorNota(const platform::Result& r)
{
    QHash<qint64, QList<Linha>> linhas;
    // The grouping column is found by name, so a query may place it anywhere, but it must return
    // it under this name.
    const int coluna = r.columnIndex(QStringLiteral("sequencial_nota"));
    if (coluna < 0) throw platform::Error(QStringLiteral("A consulta não tem a coluna SEQUENCIAL_NOTA."));
    const QStringList colunas = ColunasDe(r);
    // A note without rows gets no entry at all. The readers therefore use value(), which answers
    // an empty list for a missing key.
    for (int i = 0; i < r.rowCount(); ++i) linhas[Chave(r.value(i, coluna))] << LinhaDe(r, i, colunas);
    return linhas;
}

// The kind's queries of a batch (observation, referenced notes, items, titles), prepared once for
// the run. The next batch's are sent before this batch's records are written, so the server reads
// it while the records are made; the answers are taken when the next batch begins.
class ConsultasLote {
public:
    // Quantas is the number of queries and sizes the arrays, so it must stay last. The step texts
    // and the SQL list in the constructor follow this same order and have to change together with
    // it.
    enum Qual { Observacao, Referenciadas, Itens, Titulos, Quantas };

    ConsultasLote(platform::Connection& banco, const TipoNotaTexto& tipo, const QString& tpnf, bool escreve)
        : banco_(banco), tpnf_(tpnf)
    {
        const QString textos[Quantas] = {
            QStringLiteral(" - Erro ao selecionar as informações adicionais da nota: "),
            QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s) referenciada(s): "),
            QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: "),
            QStringLiteral(" - Erro ao selecionar as informações do(s) título(s): ")};
        const QString sqls[Quantas] = {tipo.observacao, tipo.referenciadas, tipo.itens, tipo.titulos};
        for (int q = 0; q < Quantas; ++q) {
            // A kind may leave a query empty, and it is then not prepared. When no text is to be
            // written, only the observation query is kept, so consultas_ can hold fewer than
            // Quantas entries and its positions are not Qual values.
            if (sqls[q].isEmpty() || (q != Observacao && !escreve)) continue;
            try {
                // Whether the SQL names :tpnf is remembered here, because envia binds that
                // parameter only to the statements that have it.
                consultas_.push_back({Qual(q), textos[q], sqls[q].contains(QStringLiteral(":tpnf")), banco.prepare(sqls[q])});
            } catch (const std::exception& e) {
                Falha(textos[q], e);
            }
        }
    }

    // Sends the batch's queries; the server runs them while the caller goes on.
    void envia(const QString& notas)
    {
        if (consultas_.empty()) return;
        // There is room for one batch on its way: assigning a new pipeline drops the previous one,
        // so recebe must have taken the earlier answers before the next call.
        pendente_ = std::make_unique<platform::Pipeline>(banco_);
        for (Consulta& c : consultas_) {
            platform::Params p{{QStringLiteral("notas"), notas}};
            if (c.tpnf) p.bind(QStringLiteral("tpnf"), tpnf_);
            pendente_->add(*c.comando, p);
        }
        pendente_->send();
    }

    // The answers of the batch sent, by query; a failure carries its query's step text.
    std::array<QHash<qint64, QList<Linha>>, Quantas> recebe()
    {
        std::array<QHash<qint64, QList<Linha>>, Quantas> linhas;
        std::vector<platform::Result> resultados;
        // Nothing is pending when the kind has no query to run; the caller then gets empty maps
        // and every note is written without those rows.
        if (!pendente_) return linhas;
        try {
            resultados = pendente_->finish();
        } catch (const platform::PipelineError& e) {
            pendente_.reset();
            // The pipeline's index is the position in consultas_, as envia adds the statements in
            // that order. A negative index, tied to no single query, is reported with the first
            // query's text. pendente_ is reset beforehand because Falha leaves by exception.
            Falha(consultas_.at(size_t(std::max(0, e.index()))).texto, e);
        } catch (const std::exception& e) {
            pendente_.reset();
            Falha(consultas_.empty() ? QString() : consultas_.front().texto, e);
        }
        pendente_.reset();
        for (size_t i = 0; i < consultas_.size(); ++i) {
            try {
                // Results come by position in consultas_, but are stored by Qual. If a kind has no
                // referenced-notes query, result 1 belongs to Itens and goes to slot 2, and the
                // Referenciadas slot stays empty.
                linhas[consultas_[i].qual] = PorNota(resultados.at(i));
            } catch (const std::exception& e) {
                Falha(consultas_[i].texto, e);
            }
        }
        return linhas;
    }

private:
    struct Consulta {
        Qual qual;
        QString texto;
        bool tpnf;
        std::unique_ptr<platform::Statement> comando;
    };
    platform::Connection& banco_;
    QString tpnf_;
    std::vector<Consulta> consultas_;
    // Declared after consultas_ and so destroyed before it, while the statements added to it still
    // exist.
    std::unique_ptr<platform::Pipeline> pendente_;
};

// unnest pairs the two arrays by position: keys {5,6} with texts {A,B} give the rows (5,A) and
// (6,B). A note generated again replaces its earlier row. PostgreSQL refuses to update the same
// row twice in one such statement, so a key may appear only once in a batch.
const char* const kLogSaida = R"(
    INSERT INTO tulva_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe, data_criacao, usuario_criacao)
    SELECT u.chave, u.nfe, localtimestamp(0), tulva.usuario_banco()
      FROM unnest(CAST(:chaves AS numeric[]), CAST(:textos AS text[])) AS u(chave, nfe)
    ON CONFLICT (sequencial_nota_saida) DO UPDATE
       SET nfe = excluded.nfe, data_criacao = excluded.data_criacao, usuario_criacao = excluded.usuario_criacao)";
const char* const kLogEntrada = R"(
    INSERT INTO tulva_mat.arquivo_texto_nfe_entrada (sequencial_nota_entrada, nfe, data_criacao, usuario_criacao)
    SELECT u.chave, u.nfe, localtimestamp(0), tulva.usuario_banco()
      FROM unnest(CAST(:chaves AS numeric[]), CAST(:textos AS text[])) AS u(chave, nfe)
    ON CONFLICT (sequencial_nota_entrada) DO UPDATE
       SET nfe = excluded.nfe, data_criacao = excluded.data_criacao, usuario_criacao = excluded.usuario_criacao)";

// The log rows of a batch, in one statement that commits by itself: on a connection of its own
// when the caller's is inside a transaction.
class RegistroLog {
public:
    // Inside the caller's transaction the log's own connection is opened at once: the next batch's
    // queries are sent before a batch's rows are written, and a failure of theirs spoils the
    // caller's transaction, which the session's second connection must not depend on by then.
    RegistroLog(platform::Connection& banco, LogTexto log) : banco_(banco), log_(log)
    {
        try {
            if (banco_.inTransaction()) propria_ = frame::AbreConexaoDaSessao(banco_);
        } catch (const std::exception& e) {
            Falha(QStringLiteral(" - Erro ao registro de log: "), e);
        }
    }
    void grava(const QVariantList& chaves, const QVariantList& textos)
    {
        if (chaves.isEmpty()) return;
        try {
            platform::Connection* c = &banco_;
            // The state is asked again for each batch, since a transaction may have begun after
            // the constructor ran. The session's second connection is opened at most once and then
            // reused.
            if (banco_.inTransaction()) {
                if (!propria_) propria_ = frame::AbreConexaoDaSessao(banco_);
                c = propria_.get();
            }
            c->execute(QString::fromUtf8(log_ == LogTexto::Saida ? kLogSaida : kLogEntrada),
                       {{QStringLiteral("chaves"), platform::arrayLiteral(chaves)},
                        {QStringLiteral("textos"), platform::arrayLiteral(textos)}});
        } catch (const std::exception& e) {
            Falha(QStringLiteral(" - Erro ao registro de log: "), e);
        }
    }

private:
    platform::Connection& banco_;
    LogTexto log_;
    std::unique_ptr<platform::Connection> propria_;
};

// Joins a note's observation rows into one text. Rows "A" with espaco 0 and "B" with espaco 1 give
// "AB ", trailing blank included; a row without the espaco column counts as 1.
QString Observacoes(const QList<Linha>& linhas)
{
    QString o;
    // Each row is followed by a blank, unless it says it joins the next one without (espaco 0).
    for (const Linha& l : linhas) {
        o += l.value(QStringLiteral("observacao")).toString();
        if (l.value(QStringLiteral("espaco"), true).toBool()) o += u' ';
    }
    return o;
}

} // namespace

ParametrosEmissor LeParametrosEmissor(platform::Connection& banco, const QVariant& empresa)
{
    // The values are taken below by position, so the order of the SELECT list and the indexes 0 to
    // 5 must change together.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT pasta_destino_nfe, identificacao_ambiente_nfe, trim(ip_nfe) AS ip_nfe,
               trim(CAST(porta_nfe AS text)) AS porta_nfe, tipo_emissor, imprime_danfe_conferencia
          FROM tulva_ven.parametros
         WHERE codigo_empresa = :empresa)"),
                                          {{QStringLiteral("empresa"), empresa}});
    ParametrosEmissor p;
    // A company without a parameters row gets the struct's defaults, not an error.
    if (r.rowCount() == 0) return p;
    p.pasta = r.value(0, 0).toString();
    p.ambiente = r.value(0, 1).toInt();
    p.ip = r.value(0, 2).toString();
    p.porta = r.value(0, 3).toString();
    p.tipoEmissor = r.value(0, 4).toInt();
    p.danfeConferencia = r.value(0, 5).toInt() == 1;
    return p;
}

// Numbers 12 to 15, user ANA, stamp 01022030101500 and romaneio "(Romaneio_7)" give
// "NFe_12-15_ANA_01022030101500(Romaneio_7).txt". The user and the romaneio lose the characters
// that Windows forbids in file names. The three texts go into one arg call, so a percent sign in
// one of them is not taken for a placeholder.
QString NomeArquivoTexto(qint64 menor, qint64 maior, const QString& usuario, const QString& carimbo,
                         const QString& romaneio)
{
    auto limpa = [](QString t) {
        for (QChar c : QStringLiteral("\\/:*?\"<>|")) t.remove(c);
        return t;
    };
    return QStringLiteral("NFe_%1-%2_%3_%4%5.txt").arg(menor).arg(maior).arg(limpa(usuario), carimbo, limpa(romaneio));
}

QString EnderecoEmissorWeb(const ParametrosEmissor& parametros)
{
    return QStringLiteral("http://") + parametros.ip + u':' + parametros.porta + QStringLiteral("/tulva-nfe/");
}

// Turns "number=value" items parted by bars into a compact JSON object. "12.3-4=Abc|x=Y" becomes
// {"1234":"Abc"}: the key keeps only its digits, and an item whose key has none is dropped. The
// value is everything after the first equals sign, trimmed, so it may contain others; when a key
// repeats, the last item wins.
QString ProdutorasConfiguradas(const QString& texto)
{
    QJsonObject produtoras;
    for (const QString& item : texto.split(u'|', Qt::SkipEmptyParts)) {
        const QString cnpj = item.section(u'=', 0, 0).remove(QRegularExpression(QStringLiteral("[^0-9]")));
        if (!cnpj.isEmpty()) produtoras.insert(cnpj, item.section(u'=', 1).trimmed());
    }
    return QString::fromUtf8(QJsonDocument(produtoras).toJson(QJsonDocument::Compact));
}

const TiposNotaTexto& TiposNotaPadrao()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const TiposNotaTexto tipos = {TipoFaturamento(), TipoAvulsa(), TipoDevolucaoEntrada(), TipoDevolucaoSaida(),
                                         TipoEntradaSuprimento(), TipoCooperados(), TipoFaturamentoEntrada()};
    return tipos;
}

ResultadoGeracao GeraTextoNFe(platform::Connection& banco, const TiposNotaTexto& tipos, const QList<qint64>& notas,
                              const QString& tpnf, double nfini, const Progresso& progresso)
{
    auto etapa = [&](Etapa e) {
        if (progresso.etapa) progresso.etapa(e);
    };
    ResultadoGeracao res;
    res.parametros = LeParametrosEmissor(banco, frame::EmpresaAtual(banco));
    const ParametrosEmissor& par = res.parametros;

    // An unknown tpnf leaves this null. The refusal is raised later, inside the header query's
    // try, so that it carries that step's text; until then each use of tipo has to check it.
    const TipoNotaTexto* tipo = nullptr;
    for (const TipoNotaTexto& t : tipos)
        if (t.codigo == tpnf) tipo = &t;

    // The requested notes under key 1, and those found in their table in request order.
    frame::LimpaClausulaIn(banco, 1);
    QVariantList chaves;
    for (qint64 n : notas) chaves << n;
    if (!chaves.isEmpty()) frame::GravaClausulaInNumeros(banco, 1, chaves);
    QList<NotaSolicitada> solicitadas;
    if (tipo && !notas.isEmpty()) {
        const platform::Result r = banco.exec(tipo->solicitadas);
        // What the user sees of each note is prepared here: number 123 becomes "000000123", series
        // "1" becomes "001", and code with name is cut at 40 characters. The hash lets the loop
        // below restore the request order, which the query need not keep. A requested note that is
        // not found is left out, and so cannot appear among faltantes either.
        QHash<qint64, NotaSolicitada> achadas;
        for (int i = 0; i < r.rowCount(); ++i) {
            const QString codigo = r.value(i, QStringLiteral("codigo")).toString();
            const QString nome = r.value(i, QStringLiteral("nome")).toString();
            achadas.insert(Chave(r.value(i, QStringLiteral("sequencial_nota"))),
                           {QString::number(Chave(r.value(i, QStringLiteral("sequencial_nota")))),
                            QStringLiteral("%1").arg(r.value(i, QStringLiteral("numero")).toLongLong(), 9, 10, QChar(u'0')),
                            r.value(i, QStringLiteral("serie")).toString().rightJustified(3, u'0'),
                            (codigo + QStringLiteral(" - ") + nome).left(40)});
        }
        for (qint64 n : notas)
            if (achadas.contains(n)) solicitadas << achadas.value(n);
    }

    etapa(Etapa::Buscando);
    platform::Result cabecalho;
    try {
        if (!tipo) throw platform::Error(QStringLiteral("Tipo de nota \"%1\" desconhecido.").arg(tpnf));
        platform::Params p;
        // Bound only when the kind's SQL names it, as with :tpnf in the batch queries.
        if (tipo->cabecalho.contains(QStringLiteral(":produtoras")))
            p.bind(QStringLiteral("produtoras"), ProdutorasConfiguradas(platform::setting(kChaveProdutoras)));
        cabecalho = banco.exec(tipo->cabecalho, p);
    } catch (const std::exception& e) {
        Falha(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): "), e);
    }
    res.notasLidas = cabecalho.rowCount();

    QSet<QString> geradas;
    const QStringList colunasCabecalho = ColunasDe(cabecalho);
    if (res.notasLidas > 0) {
        etapa(Etapa::Montando);
        // Key 2 receives the id_nota_fiscal of the header rows, a different identifier from the
        // sequencial_nota requested under key 1.
        frame::LimpaClausulaIn(banco, 2);
        QVariantList ids;
        for (int i = 0; i < cabecalho.rowCount(); ++i) ids << cabecalho.value(i, QStringLiteral("id_nota_fiscal"));
        frame::GravaClausulaInNumeros(banco, 2, ids);

        // With tipoEmissor 1 the run ends here with only the notes counted. With 2 it writes
        // records, log rows and the file. Any other value still walks through the notes for
        // progress and numbering, but writes nothing.
        if (par.tipoEmissor != 1) {
            const bool escreve = par.tipoEmissor == 2;
            RegistroLog log(banco, tipo->log);
            QString corpo;
            // Starts at the highest nine-digit number so that the first accepted note replaces it.
            // Both limits are used only when at least one note was generated.
            qint64 menor = 999999999, maior = 0;
            QString romaneio;
            ConsultasLote consultas(banco, *tipo, tpnf, escreve);
            auto notasDoLote = [&](int inicio) {
                QVariantList lote;
                const int fim = std::min<int>(inicio + kLoteNotas, cabecalho.rowCount());
                for (int i = inicio; i < fim; ++i) lote << cabecalho.value(i, QStringLiteral("sequencial_nota"));
                return platform::arrayLiteral(lote);
            };
            // The first batch goes out before the loop, because each turn begins by receiving what
            // was sent earlier.
            consultas.envia(notasDoLote(0));
            for (int inicio = 0; inicio < cabecalho.rowCount(); inicio += kLoteNotas) {
                const int fim = std::min<int>(inicio + kLoteNotas, cabecalho.rowCount());
                auto lote = consultas.recebe();
                // This must follow recebe, as only one batch can be pending. With 450 header rows,
                // batches start at 0, 200 and 400; the turn that ends at 450 sends nothing, so no
                // answer is left unread.
                if (fim < cabecalho.rowCount()) consultas.envia(notasDoLote(fim));
                const auto& observacoes = lote[ConsultasLote::Observacao];
                const auto& itens = lote[ConsultasLote::Itens];
                const auto& referenciadas = lote[ConsultasLote::Referenciadas];
                const auto& titulos = lote[ConsultasLote::Titulos];
                // Both lists grow together, one entry per accepted note, because the log statement
                // pairs them by position.
                QVariantList chavesLog, textosLog;
                for (int i = inicio; i < fim; ++i) {
                    if (progresso.avanca) progresso.avanca();
                    NotaTexto nota;
                    nota.tipo = tpnf;
                    nota.cabecalho = LinhaDe(cabecalho, i, colunasCabecalho);
                    const qint64 chave = Chave(nota.cabecalho.value(QStringLiteral("sequencial_nota")));
                    nota.observacao = Observacoes(observacoes.value(chave)).left(kTamanhoObservacao);
                    // A test run of a kind that numbers itself counts on from the number the user gave.
                    qint64 numero;
                    // With nfini 500 the first note takes 500 and the next 501. The number is used
                    // up before the note is checked, so a refused note leaves a gap. An nfini of
                    // -1 switches this off, and the header's own nnf is used.
                    if (tipo->numeraHomologacao && nfini > -1 && par.ambiente == 2)
                        numero = qint64(nfini++);
                    else
                        numero = nota.cabecalho.value(QStringLiteral("nnf")).toLongLong();
                    nota.numero = QString::number(numero);
                    // Without writing, the note is marked as handled but res.geradas stays 0,
                    // which also keeps the file from being created.
                    if (!escreve) {
                        geradas.insert(QString::number(chave));
                        continue;
                    }
                    nota.itens = itens.value(chave);
                    nota.referenciadas = referenciadas.value(chave);
                    nota.titulos = titulos.value(chave);
                    const TextoNota texto = EscreveNotaTexto(nota);
                    // A refused note adds its reason to recusas and stays out of geradas, so it is
                    // also listed in faltantes if it was among the requested notes found. The
                    // other notes carry on.
                    if (!texto.recusa.isEmpty()) {
                        res.recusas << texto.recusa;
                        continue;
                    }
                    geradas.insert(QString::number(chave));
                    menor = std::min(menor, numero);
                    maior = std::max(maior, numero);
                    // The file name has room for one romaneio, so the last accepted note's value
                    // is the one that remains.
                    if (tipo->parteRomaneio)
                        romaneio = QStringLiteral("(Romaneio_%1)")
                                       .arg(nota.cabecalho.value(QStringLiteral("sequencial_romaneio")).toString());
                    chavesLog << chave;
                    // Each log row is a complete one-note text with its own header. corpo collects
                    // the bodies alone, since the header of the common file needs the final count,
                    // known only after the last batch.
                    textosLog << CabecalhoArquivo(1) + texto.texto;
                    corpo += texto.texto;
                    ++res.geradas;
                }
                log.grava(chavesLog, textosLog);
            }

            etapa(Etapa::Gravando);
            // A run whose every note was refused leaves no file of no notes behind.
            if (escreve && res.geradas > 0) {
                const QString nome = NomeArquivoTexto(menor, maior, frame::UsuarioBanco(banco),
                                                      frame::DataServidor(banco).toString(QStringLiteral("ddMMyyyyhhmmss")),
                                                      romaneio);
                // QSaveFile writes to a temporary file and takes the final name only on commit, so
                // a failed write leaves no partial file under that name. An empty folder is
                // refused before opening, as the bare name would otherwise resolve against the
                // current directory.
                QSaveFile arquivo(QDir(par.pasta).filePath(nome));
                const QByteArray bytes = platform::toAnsi(CabecalhoArquivo(res.geradas) + corpo);
                if (par.pasta.isEmpty() || !arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() ||
                    !arquivo.commit())
                    throw platform::Error(QStringLiteral(" - Erro ao salvar o arquivo: ") + nome + kCR +
                                          QStringLiteral("Verifique se o caminho ") + par.pasta +
                                          QStringLiteral(" está acessível.") + kCR + arquivo.errorString());
                res.arquivo = nome;
            }
        }
    }

    // Both sides hold the key as decimal text made from the same integer conversion, so they
    // compare directly. The list covers requested notes that the header query did not return as
    // well as refused ones; if that query found nothing, every entry of solicitadas is listed.
    if (par.tipoEmissor == 2)
        for (const NotaSolicitada& s : solicitadas)
            if (!geradas.contains(s.chave)) res.faltantes << s;
    return res;
}

} // namespace tulva::fiscal_docs::emitter_text
