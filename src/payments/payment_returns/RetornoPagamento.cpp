// The frame of the payment return readers: the file read and counted, its records taken by the
// layout, their items found at once among those still waiting for a return, one row per matched
// record, and the records that matched nothing named.
#include "payments/payment_returns/RetornoPagamento.h"

#include "bank_files/ArquivoRetorno.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QFileInfo>
#include <QHash>

#include <exception>

namespace tulva::payments {

namespace {

const ColunaRetorno* Coluna(const QString& nome)
{
    for (const ColunaRetorno& c : kColunasRetorno)
        if (nome == QLatin1String(c.nome)) return &c;
    return nullptr;
}

const ColunaRetorno& ColunaExistente(const QString& nome)
{
    const ColunaRetorno* c = Coluna(nome);
    if (!c) throw platform::Error(QStringLiteral("Q_Retorno não tem a coluna %1").arg(nome));
    return *c;
}

} // namespace

bool SoDigitos(const QString& t)
{
    if (t.isEmpty()) return false;
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}

QString NumeroDosDigitos(const QString& digitos)
{
    qsizetype z = 0;
    while (z < digitos.size() - 1 && digitos[z] == u'0') ++z;
    const QString numero = digitos.mid(z);
    return numero.isEmpty() ? QStringLiteral("0") : numero;
}

[[noreturn]] void RecusaCampo(int linha, const QString& nome, int inicio, int tamanho, const QString& texto, const char* oQue)
{
    throw platform::Error(QStringLiteral("Linha %1: O campo %2 (%3-%4) não é %5: \"%6\".")
                              .arg(linha)
                              .arg(nome)
                              .arg(inicio, 3, 10, QChar(u'0'))
                              .arg(inicio + tamanho - 1, 3, 10, QChar(u'0'))
                              .arg(QString::fromUtf8(oQue), texto));
}

QDate DataRetornoPagamento(const QString& texto, const char* ordem)
{
    const QString t = texto.trimmed();
    const QString o = QString::fromLatin1(ordem);
    if (t.size() != o.size() || !SoDigitos(t)) return {};
    QString ddmm;
    if (o == u"yyyyMMdd") ddmm = t.mid(6, 2) + t.mid(4, 2) + t.left(4);
    else if (o == u"yyMMdd") ddmm = t.mid(4, 2) + t.mid(2, 2) + t.left(2);
    else ddmm = t;
    const QVariant d = bank_files::DataRetorno(ddmm);
    return d.isNull() ? QDate() : d.toDate();
}

std::optional<platform::Currency> CentavosRetorno(const QString& centavos)
{
    const QString t = centavos.trimmed();
    if (t.isEmpty()) return platform::Currency();
    if (!SoDigitos(t) || t.size() > 16) return std::nullopt;
    return platform::Currency::fromUnits(t.toLongLong() * 100);
}

std::optional<platform::Currency> ReaisCentavos(const QString& reais, const QString& centavos)
{
    const QString r = reais.trimmed(), c = centavos.trimmed();
    if ((!r.isEmpty() && !SoDigitos(r)) || (!c.isEmpty() && !SoDigitos(c)) || r.size() > 14 || c.size() > 2) return std::nullopt;
    return CentavosRetorno((r.isEmpty() ? QStringLiteral("0") : r) + c.rightJustified(2, u'0'));
}

void LinhaRetorno::texto(const QString& coluna, const QString& valor)
{
    valores_.insert(coluna, valor.left(ColunaExistente(coluna).largura));
}

void LinhaRetorno::numero(const QString& coluna, const QString& valor, const bank_files::CampoLido* campo)
{
    ColunaExistente(coluna);
    const QString t = valor.trimmed();
    if (t.isEmpty()) {
        valores_.insert(coluna, QVariant());
        return;
    }
    bool ok = SoDigitos(t) && t.size() <= 18;
    const qint64 n = ok ? t.toLongLong(&ok) : 0;
    if (!ok) {
        if (campo) throw bank_files::CampoRecusado(*campo, linha_, t);
        throw platform::Error(QStringLiteral("Linha %1: O campo %2 não é um número: \"%3\".").arg(linha_).arg(coluna, t));
    }
    valores_.insert(coluna, n);
}

void LinhaRetorno::numero(const QString& coluna, qint64 valor)
{
    ColunaExistente(coluna);
    valores_.insert(coluna, valor);
}

void LinhaRetorno::valor(const QString& coluna, platform::Currency valor)
{
    ColunaExistente(coluna);
    valores_.insert(coluna, valor.toString());
}

void LinhaRetorno::data(const QString& coluna, const QDate& valor)
{
    ColunaExistente(coluna);
    valores_.insert(coluna, valor.isValid() ? QVariant(valor) : QVariant());
}

void LinhaRetorno::limpa(const QString& coluna)
{
    ColunaExistente(coluna);
    valores_.insert(coluna, QVariant());
}

void LinhaRetorno::campos(const bank_files::LeituraRegistro& tabela, const bank_files::ValoresLidos& lidos)
{
    for (const bank_files::CampoLido& c : tabela.campos()) {
        const ColunaRetorno* coluna = Coluna(c.nome);
        if (!coluna) continue;
        const QVariant v = lidos.valor(c.nome);
        switch (coluna->tipo) {
        case TipoColunaRetorno::Texto: texto(c.nome, v.toString()); break;
        case TipoColunaRetorno::Numero: numero(c.nome, v.toString(), &c); break;
        case TipoColunaRetorno::Valor: valor(c.nome, v.value<platform::Currency>()); break;
        case TipoColunaRetorno::Data: data(c.nome, v.toDate()); break;
        }
    }
}

QString LinhaRetorno::lido(const QString& coluna) const
{
    const QVariant v = valores_.value(coluna);
    if (v.isNull()) return {};
    return v.typeId() == QMetaType::LongLong ? QString::number(v.toLongLong()) : v.toString();
}

void LinhaRetorno::campoTotalConta()
{
    texto(QStringLiteral("CAMPO_TOTAL"), lido("BANCO") + u'/' + lido("AGENCIA") + u'-' + lido("DIGITO_AGENCIA") + u'/'
                                             + lido("CONTA_CORRENTE") + u'-' + lido("DIGITO_CONTA_CORRENTE"));
}

void LinhaRetorno::campoTotalNome() { texto(QStringLiteral("CAMPO_TOTAL"), lido("BANCO") + u'/' + lido("FORNECEDOR")); }

void SituacaoRetorno(LinhaRetorno& linha, bool ok, const QString& pagamento, const char* ordem, int inicio)
{
    if (!ok) {
        linha.texto(QStringLiteral("SITUACAO"), QStringLiteral("REJEITADO"));
        linha.limpa(QStringLiteral("DATA_PAGAMENTO"));
        return;
    }
    const QDate data = DataRetornoPagamento(pagamento, ordem);
    if (!data.isValid()) RecusaCampo(linha.linha(), QStringLiteral("DATA_PAGAMENTO"), inicio, int(qstrlen(ordem)), pagamento, "uma data");
    linha.texto(QStringLiteral("SITUACAO"), QStringLiteral("OK"));
    linha.data(QStringLiteral("DATA_PAGAMENTO"), data);
}

namespace {

// The items of the records' keys, one statement per kind of key.
class Buscas {
public:
    Buscas(platform::Connection& banco, const QString& programa) : banco_(banco), programa_(programa) {}

    void acrescenta(const RegistroRetorno& r)
    {
        const QString chave = r.chave.trimmed();
        switch (r.busca) {
        case BuscaRetorno::Item:
            if (SoDigitos(chave)) itens_ << NumeroDosDigitos(chave);
            break;
        case BuscaRetorno::Transferencia:
            if (SoDigitos(chave)) transferencias_ << NumeroDosDigitos(chave);
            break;
        case BuscaRetorno::Rastreamento:
            if (!chave.isEmpty()) rastreamentos_ << chave;
            break;
        case BuscaRetorno::Nenhuma: break;
        }
    }

    void busca()
    {
        if (!itens_.isEmpty()) {
            const platform::Result r = banco_.exec(
                QStringLiteral("SELECT %1 i.sequencial_item_pagamento, i.sequencial_titulo_pagar, i.id_titulo_pagar_modalidade"
                               "  FROM tulva_fin.item_pagamento_eletronico i"
                               " WHERE i.sequencial_item_pagamento = ANY (CAST(:chaves AS numeric[]))"
                               "   AND (i.retorno <> 'O' OR i.retorno IS NULL)").arg(programa_),
                {{QStringLiteral("chaves"), platform::arrayLiteral(Lista(itens_))}});
            for (int l = 0; l < r.rowCount(); ++l) {
                const QString chave = QString::fromUtf8(r.text(l, 0));
                achados_[0].insert(chave, {chave, QString::fromUtf8(r.text(l, 1)), r.isNull(l, 2) ? QVariant() : QVariant(QString::fromUtf8(r.text(l, 2)))});
            }
        }
        if (!transferencias_.isEmpty()) {
            const platform::Result r = banco_.exec(
                QStringLiteral("SELECT %1 x.id_item_pagamento_transf FROM tulva_fin.item_pagamento_transferencia x"
                               " WHERE x.id_item_pagamento_transf = ANY (CAST(:chaves AS numeric[]))"
                               "   AND (x.retorno <> 'O' OR x.retorno IS NULL)").arg(programa_),
                {{QStringLiteral("chaves"), platform::arrayLiteral(Lista(transferencias_))}});
            for (int l = 0; l < r.rowCount(); ++l) {
                const QString chave = QString::fromUtf8(r.text(l, 0));
                achados_[1].insert(chave, {chave, QString(), QVariant()});
            }
        }
        if (!rastreamentos_.isEmpty()) {
            // A tracked boleto's modality, unless every item that paid it has had its return.
            const platform::Result r = banco_.exec(
                QStringLiteral("SELECT %1 m.codigo_rastreamento, m.id_titulo_pagar_modalidade FROM tulva_fin.titulo_pagar_modalidade m"
                               " WHERE m.codigo_rastreamento = ANY (CAST(:codigos AS varchar[]))"
                               "   AND (NOT EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico i"
                               "                     WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade)"
                               "        OR EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico i"
                               "                    WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade"
                               "                      AND (i.retorno <> 'O' OR i.retorno IS NULL)))"
                               " ORDER BY m.id_titulo_pagar_modalidade").arg(programa_),
                {{QStringLiteral("codigos"), platform::arrayLiteral(Lista(rastreamentos_))}});
            for (int l = 0; l < r.rowCount(); ++l) {
                const QString codigo = QString::fromUtf8(r.text(l, 0));
                if (!achados_[2].contains(codigo))
                    achados_[2].insert(codigo, {codigo, QString(), QVariant(QString::fromUtf8(r.text(l, 1)))});
            }
        }
    }

    const ItemRetorno* achado(const RegistroRetorno& r) const
    {
        const QString chave = r.chave.trimmed();
        const QHash<QString, ItemRetorno>* achados = nullptr;
        QString busca = chave;
        switch (r.busca) {
        case BuscaRetorno::Item: achados = &achados_[0]; break;
        case BuscaRetorno::Transferencia: achados = &achados_[1]; break;
        case BuscaRetorno::Rastreamento: achados = &achados_[2]; break;
        case BuscaRetorno::Nenhuma: return nullptr;
        }
        if (r.busca != BuscaRetorno::Rastreamento) {
            if (!SoDigitos(chave)) return nullptr;
            busca = NumeroDosDigitos(chave);
        }
        const auto a = achados->constFind(busca);
        return a == achados->cend() ? nullptr : &*a;
    }

private:
    static QVariantList Lista(const QSet<QString>& chaves)
    {
        QVariantList l;
        for (const QString& c : chaves) l << c;
        return l;
    }

    platform::Connection& banco_;
    QString programa_;
    QSet<QString> itens_, transferencias_, rastreamentos_;
    QHash<QString, ItemRetorno> achados_[3];
};

// The message naming the records that matched no item: every one, up to a screenful.
QString SemPar(const std::vector<const RegistroRetorno*>& registros)
{
    constexpr std::size_t kMaximo = 30;
    QStringList l;
    for (std::size_t i = 0; i < registros.size() && i < kMaximo; ++i) {
        const QString chave = registros[i]->chave.trimmed();
        l << QStringLiteral("Linha %1: %2").arg(registros[i]->linha).arg(chave.isEmpty() ? QStringLiteral("(sem chave)") : chave);
    }
    if (registros.size() > kMaximo) l << QStringLiteral("e mais %1 registros.").arg(registros.size() - kMaximo);
    return QStringLiteral("%1 registro(s) do arquivo não correspondem a nenhum item de pagamento aguardando retorno e não foram listados:\r")
               .arg(registros.size())
           + l.join(u'\r');
}

} // namespace

void LeRetornoPagamento(JanelaRetornoPagamento& janela, LeitorRetornoPagamento& leitor)
{
    LeituraRetornoPagamento leitura(janela);
    janela.esvaziaRetorno();
    const QString caminho = janela.arquivo();
    if (!QFileInfo(caminho).isFile())
        throw platform::Error(QStringLiteral("Não foi possível abrir o arquivo de retorno %1!").arg(caminho));
    // An empty file has no lines at all: it is read as one empty first line.
    const bool vazio = QFileInfo(caminho).size() == 0;
    try {
        // A file refused by its lines (cut short, joined to another) leaves processing disabled
        // too: the list of an earlier file must not be processed as this one's.
        std::optional<bank_files::ArquivoRetorno> arquivo;
        if (!vazio) arquivo.emplace(caminho, leitor.largura(), false, 0, leitor.trailer());
        leitura.linhas = vazio ? 0 : arquivo->linhas();
        janela.repinta();

        std::vector<RegistroRetorno> registros;
        int considerados = 0;
        const auto considera = [&](const QString& linha, int numero) {
            std::optional<RegistroRetorno> r = leitor.registro(linha, numero, leitura);
            if (!r) return;
            r->linha = numero;
            r->texto = linha;
            r->id = ++considerados;
            registros.push_back(std::move(*r));
        };
        leitor.comeca(leitura);
        const QString primeira = vazio ? QString(leitor.largura(), u' ') : arquivo->primeira();
        const LeitorRetornoPagamento::Primeira p = leitor.primeira(primeira, leitura);
        if (p == LeitorRetornoPagamento::Primeira::Remessa) {
            platform::Messages::padrao(QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"), QMessageBox::Warning);
            platform::abortSilently();
        }
        if (!vazio) {
            bool acabou = false;
            arquivo->percorre([&](const QString& linha, int numero) {
                if (acabou) return;
                if (numero == 1 && p == LeitorRetornoPagamento::Primeira::Passada) return;
                if (leitor.limitado() && considerados >= leitura.linhas - 2) {
                    acabou = true;
                    return;
                }
                considera(linha, numero);
            });
        }

        Buscas buscas(frame::Data_Base(), leitor.programa());
        for (const RegistroRetorno& r : registros) buscas.acrescenta(r);
        buscas.busca();

        std::vector<const RegistroRetorno*> semPar;
        for (const RegistroRetorno& r : registros) {
            const ItemRetorno* item = buscas.achado(r);
            if (!item) {
                if (leitor.nomeiaSemPar(r)) semPar.push_back(&r);
                continue;
            }
            LinhaRetorno linha(r.linha);
            linha.numero(QStringLiteral("ID"), r.id);
            leitor.preenche(r, *item, linha, leitura);
            janela.acrescentaRetorno(linha.valores());
        }
        janela.primeiroRetorno();
        leitor.termina(leitura);
        if (!semPar.empty()) platform::Messages::padrao(SemPar(semPar), QMessageBox::Warning);
    } catch (const platform::Abort&) {
        throw;
    } catch (...) {
        janela.habilitaProcessa(false);
        throw;
    }
}

void LeRetornoPagamento(void* janela, LeitorRetornoPagamento& leitor)
{
    LeRetornoPagamento(**static_cast<JanelaRetornoPagamento**>(janela), leitor);
}

} // namespace tulva::payments
