// The frame of the supplier-payment files: items read and checked once, the log, the name, the
// file checked before it is put in place, and what a sent file records.
#include "payments/payment_files/RemessaPagamento.h"

#include "bank_files/ArquivoBanco.h"
#include "frame/Digitos.h"
#include "frame/Rotinas.h"
#include "payments/payment_files/LogRemessaPagfor.h"
#include "payments/payment_files/TextosPagamento.h"
#include "payments/payment_files/ValidaArquivoRemessa.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>

namespace tulva::payments {

namespace {

QString Texto(const QVariantMap& linha, const QString& coluna)
{
    const QVariant v = linha.value(coluna);
    return v.isNull() ? QString() : v.toString();
}

// The place of a check among an item's faults.
// The database's checks come first; the others keep the order in which they are made.
constexpr int kOrdemLiquidado = 0, kOrdemDocumento = 1, kOrdemEscritor = 2;

} // namespace

std::function<QDateTime()>& RelogioRemessaPagamento()
{
    static std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };
    return relogio;
}

ExecucaoRemessaPagamento::ExecucaoRemessaPagamento(JanelaPagamentoEletronico& pagamento, JanelaSenhaPagamento& senha)
    : janelaPagamento(pagamento), janelaSenha(senha), Q_Pagamento(pagamento.linhaPagamento()),
      Q_Parametro(pagamento.linhaParametro()), contadores(senha.contadores()), agora(RelogioRemessaPagamento()())
{
}

QString ExecucaoRemessaPagamento::pagamento(const QString& coluna) const { return Texto(Q_Pagamento, coluna); }
QString ExecucaoRemessaPagamento::parametro(const QString& coluna) const { return Texto(Q_Parametro, coluna); }

QDate ExecucaoRemessaPagamento::dataPagamento() const
{
    const QVariant v = Q_Pagamento.value(QStringLiteral("DATA_PAGAMENTO"));
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

void ExecucaoRemessaPagamento::falha(const LinhaArquivo& linha, const QString& mensagem)
{
    falha({linha.numero(), kOrdemEscritor, linha.sequencialTitulo(), linha.codigoFornecedor(), mensagem});
}

void ExecucaoRemessaPagamento::falha(Falha f)
{
    // The checks made as the item is read keep the order in which they are made, after the
    // database's; an item's faults of the reading are the last ones when it logs another.
    if (f.ordem >= kOrdemEscritor) {
        for (auto o = falhas_.rbegin(); o != falhas_.rend() && o->item == f.item; ++o)
            if (o->ordem >= f.ordem) f.ordem = o->ordem + 1;
    }
    falhas_.push_back(std::move(f));
}

QString NomeArquivoPagamento(const QDate& hoje, qint64 remessa)
{
    return QStringLiteral("PG") + hoje.toString(QStringLiteral("ddMM")) + RetZero(QString::number(remessa), 2);
}

QString CaminhoArquivoPagamento(const QString& diretorio, const QString& nome)
{
    return QDir(diretorio).filePath(nome.toUpper());
}

namespace {

struct TituloVerificado {
    int item;
    double titulo;
    double fornecedor;
    QString cgc;
};

// The checks of the titles that need the database, in one statement each for all of them: a
// title already settled, and the supplier's document under validar_cnpj_cpf = 1 when the
// writer checks it.
void VerificaTitulos(platform::Connection& banco, const QString& programa, const std::vector<TituloVerificado>& titulos,
                     bool documento, ExecucaoRemessaPagamento& e)
{
    if (titulos.empty()) return;
    QVariantList chaves, fornecedores;
    for (const TituloVerificado& t : titulos) {
        chaves << t.titulo;
        fornecedores << t.fornecedor;
    }
    const platform::Result liquidados = banco.exec(
        QStringLiteral("SELECT %1 sequencial_titulo_pagar, codigo_fornecedor FROM tulva_fin.titulo_pagar"
                       "  WHERE sequencial_titulo_pagar = ANY (CAST(:titulos AS numeric[]))"
                       "    AND data_baixa IS NOT NULL").arg(programa),
        {{QStringLiteral("titulos"), platform::arrayLiteral(chaves)}});
    QHash<double, double> fornecedorLiquidado;
    for (int r = 0; r < liquidados.rowCount(); ++r)
        fornecedorLiquidado.insert(liquidados.value(r, 0).toDouble(), platform::valueOrZero(liquidados.value(r, 1)));
    for (const TituloVerificado& t : titulos)
        if (const auto f = fornecedorLiquidado.constFind(t.titulo); f != fornecedorLiquidado.cend())
            e.falha({t.item, kOrdemLiquidado, t.titulo, *f, QStringLiteral("Título já está liquidado!")});

    if (!documento || platform::valueOrZero(frame::LeConfig(banco, QStringLiteral("validar_cnpj_cpf"))) != 1) return;
    const platform::Result tipos = banco.exec(
        QStringLiteral("SELECT %1 codigo_fornecedor, tipo_pessoa FROM tulva_mat.fornecedor"
                       " WHERE codigo_fornecedor = ANY (CAST(:fornecedores AS numeric[]))").arg(programa),
        {{QStringLiteral("fornecedores"), platform::arrayLiteral(fornecedores)}});
    QHash<double, QString> tipoPessoa;
    for (int r = 0; r < tipos.rowCount(); ++r) tipoPessoa.insert(tipos.value(r, 0).toDouble(), tipos.value(r, 1).toString());
    for (const TituloVerificado& t : titulos) {
        const bool fisica = tipoPessoa.value(t.fornecedor) == u"F";
        if (fisica ? frame::CPFValido(t.cgc) : frame::CNPJValido(t.cgc)) continue;
        e.falha({t.item, kOrdemDocumento, t.titulo, t.fornecedor,
                 (fisica ? QStringLiteral("CPF ") : QStringLiteral("CNPJ ")) + t.cgc + QStringLiteral(" está inválido!")});
    }
}

void Mensagem(const QString& texto, QMessageBox::Icon icone) { platform::Messages::padrao(texto, icone); }

} // namespace

void ExecutaRemessaPagamento(JanelaPagamentoEletronico& janelaPagamento, JanelaSenhaPagamento& janelaSenha,
                             EscritorPagamento& escritor)
{
    platform::Connection& banco = frame::Data_Base();
    janelaSenha.contadores() = {};
    ExecucaoRemessaPagamento e(janelaPagamento, janelaSenha);
    const QString programa = escritor.programa();
    escritor.comeca(e);

    // The items, read once as they arrive: checked, and built while the payment has no fault.
    ColunasArquivo colunas;
    std::vector<TituloVerificado> titulos;
    banco.stream(janelaPagamento.sqlArquivo(),
                 {{QStringLiteral("SEQUENCIAL_PAGAMENTO"), e.Q_Pagamento.value(QStringLiteral("SEQUENCIAL_PAGAMENTO"))},
                  {QStringLiteral("DATA_PAGAMENTO"), e.Q_Pagamento.value(QStringLiteral("DATA_PAGAMENTO"))}},
                 [&](const platform::Result& resultado) {
                     if (!colunas.lidas()) colunas.le(resultado);
                     const LinhaArquivo linha(resultado, colunas, ++e.itens);
                     const bool titulo = linha.titulo();
                     const std::size_t antes = e.falhas().size();
                     if (titulo)
                         titulos.push_back({linha.numero(), linha.sequencialTitulo(), linha.codigoFornecedor(),
                                            linha.texto(QStringLiteral("CGC_FORNECEDOR"))});
                     escritor.verificaAntes(linha, e);
                     if ((titulo || escritor.verificaTransferencias()) && linha.vazio(QStringLiteral("MODALIDADE_PAGAMENTO")))
                         e.falha({linha.numero(), kOrdemEscritor, linha.sequencialTitulo(), linha.codigoFornecedor(),
                                  escritor.mensagemSemModalidade()});
                     try {
                         escritor.verifica(linha, e);
                         // An item that passed its checks is built, also when an earlier one failed:
                         // a value the layout cannot hold is then logged with the other faults.
                         if (e.falhas().size() == antes) escritor.item(linha, e);
                     } catch (const bank_files::ArquivoRecusado& recusa) {
                         e.falha(linha, QString::fromUtf8(recusa.what()));
                     }
                 });
    escritor.terminaItens(e);
    VerificaTitulos(banco, programa, titulos, escritor.verificaDocumento(), e);

    if (!e.falhas().empty()) {
        e.ErroArquivoRemessa = true;
        std::vector<ExecucaoRemessaPagamento::Falha> falhas = e.falhas();
        std::stable_sort(falhas.begin(), falhas.end(), [](const auto& a, const auto& b) {
            return a.item != b.item ? a.item < b.item : a.ordem < b.ordem;
        });
        const qint64 execucao = GravaLogRemessa(banco, programa, falhas);
        try {
            // The report only reads; a statement of it that fails inside the caller's open work
            // is undone to this point, so that the caller's work goes on as it was.
            std::optional<platform::Transaction> leitura;
            if (banco.inTransaction()) leitura.emplace(banco);
            MostraLogRemessa(execucao, e);
            if (leitura) leitura->commit();
        } catch (...) {
            // The report could not be shown: it is freed on the way out, and the run is
            // cancelled all the same.
        }
        Mensagem(QStringLiteral("Envio do arquivo cancelado !"), QMessageBox::Information);
        platform::abortSilently();
    }
    if (e.itens == 0 && escritor.terminaSemItens()) return;

    // The name: today's day and month, the payment date's next number.
    const platform::Result remessa = banco.exec(janelaPagamento.sqlRemessa(), {{QStringLiteral("data"), e.Q_Pagamento.value(QStringLiteral("DATA_PAGAMENTO"))}});
    const qint64 numero = remessa.rowCount() ? static_cast<qint64>(platform::valueOrZero(remessa.value(0, QStringLiteral("REMESSA")))) : 0;
    const QString diretorio = e.parametro(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA"));
    if (diretorio.trimmed().isEmpty()) {
        Mensagem(QStringLiteral("É necessário parametrizar o diretório do arquivo de remessa!"), QMessageBox::Critical);
        platform::abortSilently();
    }
    QString caminho = CaminhoArquivoPagamento(diretorio, NomeArquivoPagamento(e.agora.date(), numero) + escritor.extensao());
    const auto nomeTomado = [&] {
        Mensagem(QStringLiteral("O arquivo ") + caminho + QStringLiteral(" já existe no diretório! Por favor, digite outro nome!"),
                 QMessageBox::Warning);
    };
    while (QFileInfo::exists(caminho)) {
        nomeTomado();
        const QString escolhido = janelaSenha.escolheArquivo(caminho);
        if (escolhido.isEmpty()) platform::abortSilently();
        const QFileInfo f(escolhido);
        caminho = CaminhoArquivoPagamento(f.path(), f.fileName());
    }

    // The file: written beside its name, checked, and put in place only when sound.
    const bank_files::RegistrosBanco registros = escritor.arquivo(e);
    bank_files::ArquivoBanco arquivo(caminho, escritor.larguras());
    arquivo.grava(registros);
    arquivo.fecha();
    e.ArquivoRemessa = arquivo.temporario();
    e.ErroArquivoRemessa = false;
    ValidaArquivoRemessa(e);
    if (e.ErroArquivoRemessa) return;

    platform::Transaction registro(banco);
    const platform::Params doPagamento{{QStringLiteral("sequencial_pagamento"), e.Q_Pagamento.value(QStringLiteral("SEQUENCIAL_PAGAMENTO"))}};
    banco.execute(QStringLiteral("UPDATE %1 TULVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"
                                 "   SET SEQUENCIAL_PAGA_ELETRONICO = COALESCE(SEQUENCIAL_PAGA_ELETRONICO, 0) + 1"
                                 " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL").arg(programa),
                  {{QStringLiteral("SEQUENCIAL"), e.Q_Pagamento.value(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))}});
    platform::Params nome = doPagamento;
    nome.bind(QStringLiteral("nome_arquivo_puro"), QFileInfo(caminho).completeBaseName());
    banco.execute(QStringLiteral("UPDATE %1 TULVA_FIN.PAGAMENTO_ELETRONICO"
                                 "   SET NOME_ARQUIVO = :nome_arquivo_puro"
                                 " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento").arg(programa), nome);
    banco.execute(QStringLiteral("UPDATE %1 TULVA_FIN.PAGAMENTO_ELETRONICO"
                                 "   SET SITUACAO = 'E'"
                                 " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento").arg(programa), doPagamento);
    if (!arquivo.concluiSemSubstituir()) {
        // Another file took the name while this one was written: it stays, and nothing is recorded.
        registro.rollback();
        nomeTomado();
        platform::abortSilently();
    }
    try {
        registro.commit();
    } catch (...) {
        QFile::remove(caminho);
        throw;
    }
    e.ArquivoRemessa = caminho;
    Mensagem(escritor.mensagemGerado(caminho), QMessageBox::Information);
}

void ExecutaRemessaPagamento(void* janelaPagamento, void* janelaSenha, EscritorPagamento& escritor)
{
    ExecutaRemessaPagamento(**static_cast<JanelaPagamentoEletronico**>(janelaPagamento),
                            *static_cast<JanelaSenhaPagamento*>(janelaSenha), escritor);
}

} // namespace tulva::payments
