# Тугун (Coregonus tugun)
system name:tugun
name:Тугун
caught name:тугуна
maximal weight:150
minimal weight:20
maximal depth:600
minimal depth:50
favourite depth:bottom-30:center-60:top-70
filter:2
status:0
force:1
endurance:40
accuracy:5
day activity:85
night activity:20
price:2
rate:50
valuable weight:50
power:8
experience:1
exp rate:8
<!nsd
Мормыш:95:bio
Мотыль:90:bio
Опарыш:80:bio
Муха:70:bio
nsd!>
<!bit
drozh
tychki
!bit>
<!pr
Манка
Анис
!pr>
end!Version-1.5
