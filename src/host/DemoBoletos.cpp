// The demo's boleto run, through the boleto form on the library's connection.
#include "host/DemoBoletos.h"

#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/Arquivos.h"
#include "frame/Biblioteca.h"
#include "frame/ClausulaIn.h"
#include "frame/TDataModule_Library.h"
#include "host/DemoCobranca.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace tulva::host {

namespace {

// The selection key of the manual run's titles.
constexpr int kChaveTitulos = 10;

// The sample titles of the run: number, value, bank, account, charge species.
struct TituloDemonstracao {
    const char* numero;
    double valor;
    int banco;
    int conta;
    int especie;
};
const TituloDemonstracao kTitulos[] = {
    {"BOL-001", 1520.00, 1, 9004, 9011},
    {"BOL-002", 348.75, 1, 9004, 9011},
    {"BOL-003", 2210.40, 237, 9005, 9012},
};
// The titles list's road: one title on each account, of charge species of their own whose
// boletos are in homologation on those accounts (the list issues only such pairs' boletos).
const TituloDemonstracao kTitulosLista[] = {
    {"LISTA-BOL-01", 980.00, 1, 9004, 9013},
    {"LISTA-BOL-02", 1275.30, 237, 9005, 9014},
};

// The sample titles, made once, on the boleto accounts (ContasBoletoDemonstracao); returns the
// titles' keys.
template <std::size_t N>
QList<int> TitulosDemonstracao(platform::Connection& banco, const TituloDemonstracao (&titulos)[N])
{
    ContasBoletoDemonstracao(banco);
    QList<int> chaves;
    for (const TituloDemonstracao& t : titulos) {
        const QVariant existente = banco.scalar(QStringLiteral(
            "SELECT sequencial_titulo_receber FROM tulva_fin.titulo_receber WHERE codigo_empresa = 1 AND numero_titulo = :n"),
                                                 {{QStringLiteral("n"), QString::fromLatin1(t.numero)}});
        if (!existente.isNull()) {
            chaves.append(existente.toInt());
            continue;
        }
        const int chave = banco.scalar(QStringLiteral("SELECT coalesce(max(sequencial_titulo_receber), 0) + 1 FROM tulva_fin.titulo_receber")).toInt();
        banco.execute(QStringLiteral(R"(
            INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,
                   parcela, codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
                   desconto, codigo_banco, sequencial_conta_corrente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice)
            VALUES (:t, 1, 1, :numero, 1, 9001, current_date, current_date + 30, current_date + 30, :valor, 2, 0.1, 0, :banco,
                    :conta, 9001, :especie, 1))"),
                      {{QStringLiteral("t"), chave}, {QStringLiteral("numero"), QString::fromLatin1(t.numero)},
                       {QStringLiteral("valor"), t.valor}, {QStringLiteral("banco"), t.banco},
                       {QStringLiteral("conta"), t.conta}, {QStringLiteral("especie"), t.especie}});
        chaves.append(chave);
    }
    return chaves;
}

// Keeps the "opened" merged file in the demo's folder instead of starting a viewer.
class AbridorDemonstracao {
public:
    explicit AbridorDemonstracao(const QString& pasta)
    {
        frame::DefineAbridorArquivo([this, pasta](const QString& arquivo) {
            const QString destino = QFileInfo(QDir(pasta).filePath(QFileInfo(arquivo).fileName())).absoluteFilePath();
            QFile::remove(destino);
            if (!QFile::copy(arquivo, destino)) return false;
            copia = destino;
            return true;
        });
    }
    ~AbridorDemonstracao() { frame::DefineAbridorArquivo({}); }
    AbridorDemonstracao(const AbridorDemonstracao&) = delete;
    AbridorDemonstracao& operator=(const AbridorDemonstracao&) = delete;
    QString copia;
};

// Each title's current boleto as recorded (its history row), with the nosso número and the
// typeable line the title keeps; one line each on out.
void ImprimeGravados(platform::Connection& banco, const QList<int>& titulos, QTextStream& out)
{
    QVariantList chaves;
    for (int t : titulos) chaves << t;
    const auto gravados = banco.exec(QStringLiteral(R"(
        SELECT t.numero_titulo, b.valor_boleto, t.numero_titulo_banco, t.linha_digitavel_boleto, b.nome_arquivo
          FROM tulva_fin.titulo_receber t
          JOIN LATERAL (SELECT * FROM tulva_fin.titulo_receber_boleto b
                         WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber
                         ORDER BY b.data_criacao DESC, b.id_titulo_receber_boleto DESC LIMIT 1) b ON true
         WHERE t.sequencial_titulo_receber = ANY (string_to_array(:chaves, ',')::numeric[])
         ORDER BY t.sequencial_titulo_receber)"),
                                     {{QStringLiteral("chaves"), [&] {
                                           QStringList l;
                                           for (int t : titulos) l << QString::number(t);
                                           return l.join(u',');
                                       }()}});
    if (gravados.rowCount() != titulos.size())
        throw platform::Error(QStringLiteral("%1 de %2 boletos gravados").arg(gravados.rowCount()).arg(titulos.size()));
    for (int i = 0; i < gravados.rowCount(); ++i)
        out << "  recorded: title " << gravados.value(i, 0).toString() << " of R$ "
            << QString::number(gravados.value(i, 1).toDouble(), 'f', 2).replace(u'.', u',') << ", nosso número "
            << gravados.value(i, 2).toString() << ", typeable line " << gravados.value(i, 3).toString() << ", file "
            << gravados.value(i, 4).toString() << Qt::endl;
}

} // namespace

BibliotecaDemonstracao::BibliotecaDemonstracao(platform::Connection& sessao)
{
    frame::IniciaBiblioteca();
    frame::DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=1")});
    frame::DataModule_Library->Data_Base.attach(sessao.handle());
}

BibliotecaDemonstracao::~BibliotecaDemonstracao() { frame::DataModule_Library->Data_Base.close(); }

void ContasBoletoDemonstracao(platform::Connection& banco)
{
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
                  digito_conta, nome, ativa, tipo_remessa, codigo_cedente, digito_cedente, aceite_cobranca)
        VALUES (9004, 9001, 1, '7791', '1', 'Boletos Banco do Brasil', 'S', 'TM', '1234567', '0', 'N'),
               (9005, 9237, 1, '7792', '0', 'Boletos Bradesco', 'S', 'TM', '0007792', '0', 'N')
        ON CONFLICT DO NOTHING)"));
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo)
        VALUES (9011, 'BOLETO BANCO DO BRASIL (demonstração)', 9017, 'CO'), (9012, 'BOLETO BRADESCO (demonstração)', 9009, 'CO')
        ON CONFLICT DO NOTHING)"));
}

QString DemoBoletos(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const QList<int> titulos = TitulosDemonstracao(*banco, kTitulos);
    frame::LimpaClausulaIn(*banco, kChaveTitulos);
    for (int titulo : titulos) frame::GravaClausulaIn(*banco, kChaveTitulos, titulo);

    QDir().mkpath(pasta);
    out << "Boletos of " << titulos.size() << " open titles (bank 1 and Bradesco), generated by the boleto form:" << Qt::endl;
    QString juntado;
    {
        BibliotecaDemonstracao biblioteca(*banco);
        AbridorDemonstracao abridor(pasta);
        boleto_issuing::TF_eDocImpressaoBoleto form;
        form.Imprimir = 0; // the merged file is opened, here kept in pasta
        const bool feito = form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), {}, true, false, false);
        if (!feito || abridor.copia.isEmpty())
            throw platform::Error(QStringLiteral("Os boletos não foram gerados e juntados em %1").arg(pasta));
        juntado = abridor.copia;
    }
    ImprimeGravados(*banco, titulos, out);
    out << "  merged PDF: " << juntado << Qt::endl;
    return juntado;
}

QStringList DemoBoletosLista(const QString& pasta, QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    CadastrosDemonstracao(*banco);
    const QList<int> titulos = TitulosDemonstracao(*banco, kTitulosLista);
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, codigo_carteira, tipo)
        VALUES (9013, 'BOLETO BANCO DO BRASIL, LISTA (demonstração)', 9017, 'CO'),
               (9014, 'BOLETO BRADESCO, LISTA (demonstração)', 9009, 'CO')
        ON CONFLICT DO NOTHING)"));
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
        SELECT p.id, p.conta, p.especie, '0' FROM (VALUES (9013, 9004, 9013), (9014, 9005, 9014)) p (id, conta, especie)
         WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                            WHERE h.sequencial_conta_corrente = p.conta AND h.id_especie_cobranca = p.especie))"));
    // What the list reads of a title (a commitment and a title species) and its payer as an
    // active entity.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (9001, 'Cliente da demonstração', 1) ON CONFLICT DO NOTHING)"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = coalesce(id_entidade, 9001) WHERE codigo_cliente = 9001"));
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (9001, 'RECEITA DE VENDAS (DEMONSTRAÇÃO)')
        ON CONFLICT DO NOTHING)"));
    for (int titulo : titulos)
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_empenho = coalesce(codigo_empenho, 9001)"
                                      " WHERE sequencial_titulo_receber = :t"),
                       {{QStringLiteral("t"), titulo}});
    // Made afresh: no boleto, number or refusal left from an earlier run.
    for (int titulo : titulos) {
        const platform::Params t{{QStringLiteral("t"), titulo}};
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = :t"), t);
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = :t"), t);
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL"
                                      " WHERE sequencial_titulo_receber = :t"),
                       t);
    }

    // The run's settings: the deployed ones, with a spooler that keeps each print the run sends in
    // pasta (boletos_lista-1.pdf, -2 ...: the list issues each title's boleto in a run of its own).
    // They hold the role's password: a private folder, removed after the run.
    QDir().mkpath(pasta);
    const QDir saida(QFileInfo(pasta).absoluteFilePath());
    for (const QString& antigo : saida.entryList({QStringLiteral("boletos_lista-*.pdf")}, QDir::Files)) QFile::remove(saida.filePath(antigo));
    QTemporaryDir privada;
    const QString spooler = privada.filePath(QStringLiteral("imprime.sh"));
    {
        QFile script(spooler);
        if (!script.open(QIODevice::WriteOnly)) throw platform::Error(QStringLiteral("Não foi possível gravar %1").arg(spooler));
        QString destino = saida.path();
        destino.replace(u'\'', QStringLiteral("'\\''"));
        script.write(QStringLiteral("#!/bin/sh\nn=1\nwhile [ -e '%1'/boletos_lista-$n.pdf ]; do n=$((n + 1)); done\n"
                                    "cp \"$1\" '%1'/boletos_lista-$n.pdf\n")
                         .arg(destino)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    out << "Boletos of " << titulos.size() << " sample titles marked in tulvafin's \"Títulos a Receber\" and run by \"&Boleto\" through the host:"
        << Qt::endl;
    {
        const ConfiguracaoDaVez configuracao({{QStringLiteral("programas/imprime_arquivo"), spooler}});
        RodaNoHost(QStringLiteral("tulvafin"), QStringLiteral("ex_titulo_receber"),
                   QStringLiteral("wait F_Titulo_Receber_Novo\n"
                                  "type cbCampo Numero Titulo\n"
                                  "type cbOperador Iniciado\n"
                                  "type edConteudo LISTA-BOL-\n"
                                  "click B_Pesquisa\n"
                                  "click B_SelecionarTodos\n"
                                  "click B_Boleto\n"
                                  "answer Yes Confirma a geração dos boletos dos Títulos selecionados?\n"
                                  "wait F_Titulo_Receber_Novo_Detalhe_Boleto\n"
                                  "type mmJustificativa Boletos da demonstração\n"
                                  "click F_Titulo_Receber_Novo_Detalhe_Boleto/B_Imprime\n"
                                  "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
                                  "answer Ok ATENÇÃO! Conta Corrente em Homologação!\n"
                                  "gone F_Titulo_Receber_Novo_Detalhe_Boleto\n"
                                  "click F_Titulo_Receber_Novo/B_Sair\n"),
                   out);
    }
    ImprimeGravados(*banco, titulos, out);
    QStringList impressos;
    for (const QString& f : saida.entryList({QStringLiteral("boletos_lista-*.pdf")}, QDir::Files, QDir::Name))
        impressos << saida.filePath(f);
    if (impressos.size() != titulos.size())
        throw platform::Error(QStringLiteral("%1 de %2 boletos impressos em %3").arg(impressos.size()).arg(titulos.size()).arg(saida.path()));
    for (const QString& f : impressos) out << "  printed PDF: " << f << Qt::endl;
    return impressos;
}

} // namespace tulva::host
